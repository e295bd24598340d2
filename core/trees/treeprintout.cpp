/*
 * Prints a tree sheet by sheet over a grid of pages. For each page the tree's own parameter record
 * gets the page number and an origin that slides the wanted part onto the sheet; then the tree is
 * painted, and the poster or sheet decoration goes on last. Because that record is shared with the
 * painting code and changed by each page, pages of one tree must be printed one after another.
 */
#include "trees/treeprintout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/langtext.h"
#include "app/profile.h"
#include "trees/paperdrawing.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kPageFrame = 34, kTitleShown = 35;
constexpr int32_t kSheetsMode = 10, kPosterMode = 20;
constexpr int kPageText = 155;
constexpr int kContinuing = 50;  // a frame edge reaches this far past a sheet it continues beyond
constexpr double kPointsPerInch = 72.0;

}  // namespace

CanvasFontSpec PaperFontSpec(const FontDesc& font, int pixelsPerInch, int defaultPoints) {
    CanvasFontSpec paperFont;
    paperFont.face = font.name.empty() ? "Arial" : font.name;
    paperFont.style = font.style;
    const int points = font.size > 0 ? font.size : defaultPoints;
    // The division runs in floating point and is rounded once: 10 points at 600 pixels per inch is
    // 83.3, stored as -83.
    paperFont.height = -static_cast<int>(std::lround(points * pixelsPerInch / kPointsPerInch));
    return paperFont;
}

taprintout::taprintout(TreeState& tree, const Database& db, TreePrintFonts fonts, TreePictureLookup pictures)
    : TPrintOut(tree.Parm.Title), tree_(tree), db_(db), fonts_(std::move(fonts)), pictures_(std::move(pictures)) {
    SetPageTotal(tree.Parm.PagesAcross * tree.Parm.PagesDown);
}

PageCountAnswer taprintout::PageCount() { return {true, tree_.Parm.PagesAcross * tree_.Parm.PagesDown}; }

bool taprintout::HasPage(int32_t page) { return page >= 1 && page <= tree_.Parm.PagesAcross * tree_.Parm.PagesDown; }

void taprintout::PrintPage(int32_t page) {
    ttre2parm& parm = tree_.Parm;
    parm.CurrentPage = page;
    if (OnSheet) OnSheet(page);
    // At least 1, because the column and row are found by dividing by it.
    const int32_t across = std::max(1, parm.PagesAcross);
    const int32_t column = (page - 1) % across, row = (page - 1) / across;
    parm.PrintScaling = 0;
    // On a grid 4 across, page 6 is column 1 of row 1, so with a page width of 2000 the origin
    // moves to x = -2000.
    parm.OriginX = -parm.PageWidth * column;
    parm.OriginY = -parm.PageHeight * row;
    Canvas& canvas = Output();
    canvas.SetFont(fonts_.tree);
    if (parm.OutputMode == kSheetsMode || parm.OutputMode == kPosterMode) {
        // The boxes are sorted by sheet once, so that each sheet draws only its own.
        if (!sheetNodes_) sheetNodes_ = NodesBySheet(tree_);
        const auto index = static_cast<size_t>(page - 1);
        if (index < sheetNodes_->size()) PaintSheetNodes(tree_, db_, canvas, pictures_, (*sheetNodes_)[index]);
    } else {
        PaintTreeOnPaper(tree_, db_, canvas, pictures_);
    }
    if (parm.PageReferences)
        PosterDecor(canvas, page);
    else
        SheetDecor(canvas, column, row);
    canvas.SetPen(kBlack, 1);
}

void taprintout::PosterDecor(Canvas& canvas, int32_t page) {
    const ttre2parm& parm = tree_.Parm;
    canvas.SetFont(fonts_.tree);
    // Title and page number stand two heading heights above the top margin, or at the paper's edge
    // when the margin is smaller than that.
    const int y = std::max(0, parm.TopMargin - 2 * parm.HeadingHeight);
    canvas.SetBrush(std::nullopt);
    if (parm.Option(kTitleShown)) {
        canvas.SetFont(fonts_.heading);
        canvas.TextOut(parm.PageWidth / 2 - canvas.TextWidth(parm.Title) / 2, y, parm.Title);
        canvas.SetFont(fonts_.tree);
    }
    if (parm.Option(kPageFrame)) {
        const int unit = parm.ScaleUnit, half = unit / 2;
        canvas.SetPen(kBlack, unit);
        canvas.Rectangle({half, parm.TopMargin / 2, parm.PageWidth - half, parm.PageHeight - half});
    }
    // The trailing spaces are measured with the text, which holds the number clear of the right
    // edge.
    const std::string number = LangText(kPageText) + std::to_string(page + parm.PageOffset) + "   ";
    canvas.TextOut(parm.PageWidth - canvas.TextWidth(number), y, number);
}

void taprintout::SheetDecor(Canvas& canvas, int32_t column, int32_t row) {
    const ttre2parm& parm = tree_.Parm;
    const int32_t w = parm.PageWidth, h = parm.PageHeight;
    if (row == 0 && parm.Option(kTitleShown)) {
        canvas.SetFont(fonts_.heading);
        canvas.SetBrush(std::nullopt);
        // The title is centred on the whole tree and then shifted by the sheets to the left, so
        // one that crosses a seam continues on the next sheet. With a total width of 5000, pages
        // of 2000 and a title 600 wide, x is 2200 on column 0 and 200 on column 1.
        const int x = tree_.Layout.TotalWidth / 2 - canvas.TextWidth(parm.Title) / 2 - column * w;
        canvas.TextOut(x, parm.LayoutOffset, parm.Title);
        canvas.SetFont(fonts_.tree);
    }
    if (!parm.Option(kPageFrame) || parm.OutputMode >= 30) return;
    const int pen = 5 * parm.ScaleUnit, half = pen / 2;
    const bool firstColumn = column == 0, lastColumn = column == parm.PagesAcross - 1;
    const bool firstRow = row == 0, lastRow = row == parm.PagesDown - 1;
    // On the last column the frame ends where the tree does: 5000 over pages of 2000 leaves 1000.
    // An exact multiple leaves 0, which stands for a full page. Half the pen is taken off so that
    // the line stays inside that limit.
    const int right = lastColumn ? (tree_.Layout.TotalWidth % w == 0 ? w : tree_.Layout.TotalWidth % w) - half : w + kContinuing;
    const int bottom = lastRow ? (tree_.Layout.TotalHeight % h == 0 ? h : tree_.Layout.TotalHeight % h) - half : h + kContinuing;
    const int left = firstColumn ? half : -kContinuing;
    const int top = firstRow ? half : -kContinuing;
    canvas.SetPen(kBlack, pen);
    const auto edge = [&](int x0, int y0, int x1, int y1) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    };
    if (firstColumn) edge(half, top, half, bottom);
    if (lastColumn) edge(right, top, right, bottom);
    if (firstRow) edge(left, half, right, half);
    if (lastRow) edge(left, bottom, right, bottom);
}

}  // namespace kinreed
