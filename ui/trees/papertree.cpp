/*
 * Measures and lays out a tree with the printer's own numbers, then prints it. StartPaperTree sets
 * the parameter record, builds the tree and passes on to LayOutTreeForPrinter, which can later be
 * called by itself to lay the same tree out again for changed fonts or pages. PrintTreeSheets
 * comes last and needs a tree that has been laid out.
 */
#include "trees/papertree.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "app/paintercanvas.h"
#include "app/profile.h"
#include "entry/picturelibrary.h"
#include "reports/printmargins.h"
#include "trees/buildtree.h"
#include "trees/paperlayout.h"
#include "trees/treepicture.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kPaperTreeFont = 2, kHeadingFont = 3;
constexpr int kTreeFontDefaultPoints = 8, kHeadingDefaultPoints = 14;
constexpr int kTreeMargins = 2;
constexpr int kPaperBoxStyle = 2;
constexpr double kMillimetresPerInch = 25.4;

// Text is measured at the printer's resolution without opening a print job.
QImage MeasuringImage(const QPrinter& printer) {
    QImage image(1, 1, QImage::Format_RGB32);
    constexpr double kInchesPerMetre = 39.37;
    // QImage keeps its resolution in dots per metre: 600 dpi becomes 23622. One pixel is enough
    // for taking text sizes.
    image.setDotsPerMeterX(static_cast<int>(std::lround(printer.logicalDpiX() * kInchesPerMetre)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(printer.logicalDpiY() * kInchesPerMetre)));
    return image;
}

}  // namespace

TreePrintFonts PaperTreeFonts(const QPrinter& printer) {
    return {PaperFontSpec(Profile().Font(kPaperTreeFont), printer.logicalDpiY(), kTreeFontDefaultPoints),
            PaperFontSpec(Profile().Font(kHeadingFont), printer.logicalDpiY(), kHeadingDefaultPoints)};
}

void LayOutTreeForPrinter(TreeState& tree, Database& db, const QPrinter& printer) {
    QImage image = MeasuringImage(printer);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    const TreePrintFonts fonts = PaperTreeFonts(printer);
    canvas.SetFont(fonts.heading);
    PaperSetup setup;
    setup.headingTextHeight = canvas.TextHeight("A");
    // The tree font must be the one set when the layout starts measuring, so the heading is
    // measured first.
    canvas.SetFont(fonts.tree);
    setup.width = printer.width();
    setup.height = printer.height();
    // Pixels over dots per inch give inches: 4800 at 600 dpi is 8 inches, or 203.2 mm.
    setup.widthMm = setup.width * kMillimetresPerInch / printer.logicalDpiX();
    setup.heightMm = setup.height * kMillimetresPerInch / printer.logicalDpiY();
    const PrintMargins margins(Profile().MarginRecord(kTreeMargins));
    setup.topMm = margins.Top(), setup.bottomMm = margins.Bottom();
    setup.leftMm = margins.Left(), setup.rightMm = margins.Right();
    try {
        LayoutTreeOnPaper(tree, db, canvas, KeywordPictureTest(db, PictureCategory), setup);
    } catch (...) {
        tree.FreeTree();  // half a layout is never drawn
        // Passed on with its type kept, for the caller to report.
        throw;
    }
}

void StartPaperTree(TreeState& tree, Database& db, tperson& root, const QPrinter& printer) {
    ttre2parm& parm = tree.Parm;
    parm.BoxStyle = Profile().TreeArray(kPaperBoxStyle);
    // A preview leaves its own page and scaling in this shared record, so both start afresh.
    parm.CurrentPage = 1;
    parm.PrintScaling = 1;
    BuildTree(tree, db, root, parm.Kind, parm.Generations);
    LayOutTreeForPrinter(tree, db, printer);
}

void PrintTreeSheets(TreeState& tree, const Database& db, PrinterDevice& device, const QPrinter& printer) {
    taprintout printout(tree, db, PaperTreeFonts(printer), KeywordPictureLookup(db, PictureCategory));
    printout.Print(device);
}

}  // namespace kinreed
