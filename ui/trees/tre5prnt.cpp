/*
 * Previews a tree on paper sheets and prints it or saves it as PDF. The constructor builds and
 * lays out the tree through LayOutBy, whose laidOut_ tells PaintPreview whether there is anything
 * to draw. The window and the printing code share tree_ and its parameter record: painting writes
 * offsets and scaling into it, so printing_ holds painting off during a job, and LayOut runs again
 * afterwards. Direction, font and page setup also lead to a new layout. In mode_ 1 the preview
 * shows the sheets side by side, in 2 a single one.
 */
#include "trees/tre5prnt.h"

#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/helpviewer.h"
#include "app/langcontrols.h"
#include "app/langtext.h"
#include "app/paintercanvas.h"
#include "app/profile.h"
#include "app/qtext.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "entry/persslctall.h"
#include "entry/pickerlist.h"
#include "entry/picturelibrary.h"
#include "reports/listparm.h"
#include "reports/pdffiledevice.h"
#include "reports/qtprinterdevice.h"
#include "reports/treeindex.h"
#include "trees/directionbox.h"
#include "trees/pageselect.h"
#include "trees/papertree.h"
#include "trees/paperdrawing.h"
#include "trees/paperpreview.h"
#include "trees/treepresets.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

enum ButtonTag { kCloseTag = 460, kHelpTag = 85, kPrintTag = 136, kSetupTag = 138, kFontTag = 139, kPageTag = 141,
                 kAllTag = 142, kFindTag = 189, kPdfTag = 2150 };
constexpr int kErrorCaption = 48, kPersonsText = 69, kPageText = 155, kSheetsText = 251;
constexpr int kManySheetsText = 2151, kPrintCaption = 136;
constexpr int kHelpContext = 15, kWindowSlot = 5;
// Font slot and default size must agree with those in papertree.cpp, or the status line would show
// another size than the sheets are laid out with.
constexpr int kPaperTreeFont = 2;
constexpr int kTreeFontDefaultPoints = 8;
constexpr int kTitleShown = 35, kPageFrame = 34, kTreeIndex = 25;
constexpr int32_t kManySheets = 1000;  // a poster this large asks before it prints
constexpr int kTreeIndexReport = 97;
constexpr int kCommonAncestorPreset = 22;

CanvasFontSpec Scaled(CanvasFontSpec font, double factor, int least) {
    // The result is negative whatever the sign that comes in, rounded and held at `least` or more
    // in size: -100 at 0.125 gives -13, and at 0.01 with a least of 2 gives -2.
    font.height = -std::max(least, static_cast<int>(std::lround(std::abs(font.height) * factor)));
    return font;
}

}  // namespace

Ttre5print_f::Ttre5print_f(QWidget* owner, Database& db, TreeState& tree, tperson& root)
    : QDialog(owner),
      Panel1(new QWidget(this)),
      pbox(new QWidget(this)),
      dirx(new DirectionBox(Panel1)),
      numpers(new QLabel(this)),
      numpages(new QLabel(this)),
      fontname(new QLabel(this)),
      fontsize(new QLabel(this)),
      db_(db),
      tree_(tree),
      rootNumber_(root.ID()),
      printer_(QPrinter::HighResolution) {
    setWindowTitle(ToQ(tree_.Parm.Title));
    SetHelpContext(this, kHelpContext);
    UseDefaultPrinter(printer_);
    // A PDF printer has no device resolution of its own to follow; it is fixed here, before the
    // first layout measures with it.
    if (printer_.outputFormat() == QPrinter::PdfFormat) printer_.setResolution(600);
    auto* tools = new QHBoxLayout(Panel1);
    tools->setContentsMargins(4, 2, 4, 2);
    for (int tag : {kCloseTag, kHelpTag, kPrintTag, kPdfTag, kSetupTag, kFontTag, kPageTag, kAllTag, kFindTag}) {
        auto* button = new TLangSpeedButton(tag, Panel1);
        connect(button, &QToolButton::clicked, this, [this, tag] { ButtonClick(tag); });
        tools->addWidget(button);
    }
    tools->addStretch(1);
    tools->addWidget(dirx);
    // Qt does not clear the box before painting, so PaintPreview has to fill the whole of it, even
    // when it draws no tree.
    pbox->setAttribute(Qt::WA_OpaquePaintEvent);
    pbox->installEventFilter(this);
    pbox->setMinimumSize(200, 150);
    auto* status = new QHBoxLayout;
    for (QLabel* panel : {numpers, numpages, fontname, fontsize}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->addWidget(panel, 1);
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel1);
    column->addWidget(pbox, 1);
    column->addLayout(status);

    resize(900, 680);
    RestoreWindowBounds(this, kWindowSlot);
    dirx->SetDirection(tree_.Parm.Direction);
    dirx->setVisible(tree_.Parm.Kind != 5 && tree_.Parm.Kind != 6);
    dirx->OnChange = [this](int32_t direction) {
        tree_.Parm.Direction = direction;
        // After a failed layout the tree has been freed, so there is nothing to lay out again.
        if (laidOut_ && !LayOut()) reject();
        pbox->update();
    };
    // A dialog that is not yet running cannot be closed by reject, so the outcome is kept for the
    // opener to test before exec.
    built_ = LayOutBy([&] { StartPaperTree(tree_, db_, root, printer_); });
}

// The tree state belongs to the caller and outlives the window; its nodes do not. After a failed
// layout this frees a second time, so FreeTree has to accept an empty tree.
Ttre5print_f::~Ttre5print_f() { tree_.FreeTree(); }

void Ttre5print_f::done(int result) {
    SaveWindowBounds(this, kWindowSlot);
    QDialog::done(result);
}

bool Ttre5print_f::LayOut() {
    return LayOutBy([this] { LayOutTreeForPrinter(tree_, db_, printer_); });
}

bool Ttre5print_f::LayOutBy(const std::function<void()>& layOut) {
    UI().SetBusyCursor(true);
    // Cleared first, so that a repaint coming in before the layout is complete draws the
    // background alone.
    laidOut_ = false;
    try {
        layOut();
        laidOut_ = true;
    } catch (const std::range_error& error) {  // a tree limit or a layout that does not fit; no tree is left
        UI().ShowMessage(LangText(kErrorCaption), error.what());
    }
    UI().SetBusyCursor(false);
    ShowStatus();
    return laidOut_;
}

void Ttre5print_f::ShowSheet(int32_t sheet) {
    tree_.Parm.CurrentPage = sheet;
    mode_ = 2;
    pbox->update();
    ShowStatus();
}

void Ttre5print_f::ShowAllSheets() {
    mode_ = 1;
    pbox->update();
    ShowStatus();
}

void Ttre5print_f::ShowStatus() {
    const ttre2parm& parm = tree_.Parm;
    const int32_t sheets = parm.PagesAcross * parm.PagesDown;
    numpers->setText(QString::number(tree_.PersonCount) + LangQ(kPersonsText));
    const FontDesc font = Profile().Font(kPaperTreeFont);
    fontname->setText(QStringLiteral("Font : ") + ToQ(PaperTreeFonts(printer_).tree.face));  // the face used when none is chosen
    fontsize->setText(QString::number(font.size > 0 ? font.size : kTreeFontDefaultPoints) + QStringLiteral(" point"));
    QString pages = mode_ == 2 ? LangQ(kPageText) + QString::number(parm.CurrentPage) + QStringLiteral("/") +
                                     QString::number(sheets)
                               : QString::number(sheets) + LangQ(kSheetsText);
    if (parm.PageReferences && parm.Option(kTreeIndex)) pages += QStringLiteral("+index");
    numpages->setText(pages);
}

void Ttre5print_f::PaintPreview() {
    QPainter painter(pbox);
    painter.fillRect(pbox->rect(), palette().color(QPalette::Mid));
    // A job works on the same parameter record, and the offsets and scaling written below would
    // change it under way.
    if (!laidOut_ || printing_) return;
    ttre2parm& parm = tree_.Parm;
    PainterCanvas canvas(painter);
    const TreePrintFonts fonts = PaperTreeFonts(printer_);
    // At least 1, because the sheet's column and row are found by dividing by `across`.
    const int32_t across = std::max(1, parm.PagesAcross), down = std::max(1, parm.PagesDown);
    double factor = 1;
    if (mode_ == 1) {
        SetAllSheetsPreview(tree_, pbox->width(), pbox->height());
        parm.PrintScaling = 1;
        factor = parm.PrintFactors[1];
        const CanvasRect first = PreviewSheetRect(parm, 1), last = PreviewSheetRect(parm, across * down);
        // The shadow is the two strips that stick out 10 pixels below and to the right of the
        // whole block of sheets.
        painter.fillRect(QRect(first.left + 10, last.bottom, last.right - first.left, 10), Qt::darkGray);
        painter.fillRect(QRect(last.right, first.top + 10, 10, last.bottom - first.top), Qt::darkGray);
        // Sheet numbers are four times as large as the tree's text but no larger than on paper: a
        // factor of 0.05 gives 0.2, one of 0.3 gives 1.
        canvas.SetFont(Scaled(fonts.tree, std::min(1.0, factor * 4), 2));
        for (int32_t sheet = 1; sheet <= across * down; ++sheet) {
            const CanvasRect rect = PreviewSheetRect(parm, sheet);
            canvas.SetBrush(kWhite);
            canvas.SetPen(kBlack, 1);
            canvas.Rectangle(rect);
            // Numbers are left out for very large posters: 41 by 50 makes 2050 sheets and gets
            // frames alone.
            if (across * down <= 2000) {
                canvas.SetBrush(std::nullopt);
                canvas.TextOut(rect.left + 1, rect.top + 1, std::to_string(sheet));
            }
        }
        canvas.SetFont(Scaled(fonts.tree, factor, 2));
    } else {
        SetOneSheetPreview(tree_, pbox->width(), pbox->height());
        parm.PrintScaling = 2;
        factor = parm.PrintFactors[3];
        // Taken before the offsets are moved below, while they still give the corner of the sheet
        // on screen.
        const QRect sheet(parm.OffsetX, parm.OffsetY, static_cast<int>(std::lround(parm.PageWidth * factor)),
                          static_cast<int>(std::lround(parm.PageHeight * parm.PrintFactors[4])));
        painter.fillRect(sheet.translated(10, 10), Qt::darkGray);
        painter.fillRect(sheet, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(sheet);
        // The whole tree is painted next, so the clip hides what belongs to neighbouring sheets.
        painter.setClipRect(sheet);
        const int32_t page = parm.CurrentPage;
        // Sheets are numbered along the rows. With 4 across, sheet 6 lies in column 5 % 4 = 1 and
        // row 5 / 4 = 1, so the tree moves one page width to the left and one page height up.
        parm.OffsetX -= static_cast<int32_t>(std::lround(((page - 1) % across) * parm.PageWidth * factor));
        parm.OffsetY -= static_cast<int32_t>(std::lround(((page - 1) / across) * parm.PageHeight * parm.PrintFactors[4]));
        canvas.SetFont(Scaled(fonts.tree, factor, 1));
    }
    PaintTreeOnPaper(tree_, db_, canvas, KeywordPictureLookup(db_, PictureCategory));
    // Keeps the geometry on screen for PreviewSheetAt, as a layout or a job may change the record
    // before the next double-click.
    painted_ = parm;
    if (parm.Option(kTitleShown) && parm.OutputMode != 20 && !parm.Title.empty()) {
        canvas.SetFont(Scaled(fonts.heading, factor, 1));
        canvas.SetBrush(std::nullopt);
        const int width = canvas.TextWidth(parm.Title);
        // In single-sheet mode the title is centred over the full poster width, so it shows on the
        // sheets it falls on: 3 across with 480 pixels each puts the middle at 720, inside sheet
        // 2.
        const int middle = mode_ == 1 ? parm.OriginX + static_cast<int>(std::lround(tree_.Layout.TotalWidth * factor / 2))
                                      : parm.OffsetX + static_cast<int>(std::lround(across * parm.PageWidth * factor / 2));
        canvas.TextOut(middle - width / 2, mode_ == 1 ? parm.OriginY : parm.OffsetY, parm.Title);
    }
    if (mode_ == 1 && parm.OutputMode == 10 && parm.Option(kPageFrame)) {
        canvas.SetBrush(std::nullopt);
        canvas.SetPen(kBlack, 1);
        canvas.Rectangle({parm.OriginX, parm.OriginY,
                          parm.OriginX + static_cast<int>(std::lround(tree_.Layout.TotalWidth * parm.PrintFactors[1])),
                          parm.OriginY + static_cast<int>(std::lround(tree_.Layout.TotalHeight * parm.PrintFactors[2]))});
    }
    // The number can come from a layout with more sheets than now, hence the upper limit.
    if (mode_ == 1 && highlighted_ > 0 && highlighted_ <= across * down) {
        const CanvasRect rect = PreviewSheetRect(parm, highlighted_);
        // XOR with white inverts the sheet with its contents, so this has to come after the rest
        // of the drawing.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), Qt::white);
    }
}

void Ttre5print_f::ButtonClick(int tag) {
    switch (tag) {
        case kCloseTag: reject(); break;
        case kHelpTag: ShowHelpTopic(kHelpContext); break;
        case kPrintTag: Print(); break;
        case kPdfTag: {
            const QString file = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.pdf"));
            if (!file.isEmpty()) SaveAsPdf(file);
            break;
        }
        case kSetupTag: PrinterSetup(); break;
        case kFontTag: ChooseFont(); break;
        case kPageTag: {
            Tpageselect picker(this, tree_.Parm.CurrentPage);
            if (picker.exec() == QDialog::Accepted) ShowSheet(picker.Page());
            break;
        }
        case kAllTag: ShowAllSheets(); break;
        case kFindTag: PickPerson(); break;
        default: break;
    }
}

void Ttre5print_f::PickPerson() {
    Tpersslctall picker(this, db_, kPickVisited, rootNumber_);
    picker.exec();
    const tperson* person = db_.Person(picker.Result());
    // Persons outside this tree have no node, so the page is read after these tests.
    if (!person || !person->InUse() || !person->TreeNode || !tree_.Intact()) return;
    const int32_t sheet = person->TreeNode->Page;
    if (mode_ == 1) {
        highlighted_ = sheet;
        pbox->update();
    } else {
        ShowSheet(sheet);
    }
}

void Ttre5print_f::ChooseFont() {
    FontDesc before = Profile().Font(kPaperTreeFont);
    QFont start(before.name.empty() ? QStringLiteral("Arial") : ToQ(before.name), before.size > 0 ? before.size : kTreeFontDefaultPoints);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, this, QString(), QFontDialog::ScalableFonts);
    if (!ok) return;
    before.name = FromQ(chosen.family()).substr(0, 31);
    before.size = chosen.pointSize();
    // Points to pixels at 96 dpi, rounded by the added half of 72: 8 points give 804 / 72 = 11,
    // stored as -11.
    before.height = -((chosen.pointSize() * 96 + 36) / 72);
    Profile().SetFont(kPaperTreeFont, before);
    // Another font can change the number of sheets, so the old page number may no longer exist.
    tree_.Parm.CurrentPage = 1;
    if (!LayOut()) reject();
    pbox->update();
}

void Ttre5print_f::PrinterSetup() {
    QPageSetupDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Page size, orientation and margins enter the layout through the printer's width and height.
    if (!LayOut()) reject();
    pbox->update();
}

void Ttre5print_f::Print() {
    ttre2parm& parm = tree_.Parm;
    const int32_t sheets = parm.PagesAcross * parm.PagesDown;
    if (sheets <= 0) return;
    if (sheets >= kManySheets &&
        UI().AskYesNo(LangText(kPrintCaption), WithNumbers(LangText(kManySheetsText), {sheets})) != Answer::Yes)
        return;
    highlighted_ = 0;
    const int mode = mode_;
    printing_ = true;
    {
        QtPrinterDevice device(printer_, this);
        PrintTreeSheets(tree_, db_, device, printer_);
    }
    printing_ = false;
    mode_ = mode;
    if (!LayOut()) {
        reject();
        return;
    }
    if (parm.PageReferences && parm.Option(kTreeIndex)) OpenTreeIndex();
    pbox->update();
}

bool Ttre5print_f::SaveAsPdf(const QString& fileName) {
    PdfFileDevice device(PathFromQ(fileName), printer_.pageLayout());
    // The layout was made for printer_; with its page layout and resolution the file's pages get
    // the same pixel size.
    device.Printer().setResolution(printer_.resolution());
    printing_ = true;
    PrintTreeSheets(tree_, db_, device, device.Printer());
    printing_ = false;
    if (!device.Written()) UI().ShowMessage(LangText(kErrorCaption), device.Error());
    const bool laid = LayOut();
    pbox->update();
    return laid && device.Written();
}

void Ttre5print_f::OpenTreeIndex() {
    // The job must be filled before the window opens, as the window is handed nothing but its
    // owner and a report number.
    FillTreeIndexJob(tree_, db_, rootNumber_, Job());
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kTreeIndexReport);
}

bool Ttre5print_f::eventFilter(QObject* watched, QEvent* event) {
    if (watched != pbox) return false;
    switch (event->type()) {
        case QEvent::Paint: PaintPreview(); return true;
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mode_ != 1 || mouse->button() != Qt::LeftButton) return true;
            const QPoint at = mouse->position().toPoint();
            if (const int32_t sheet = PreviewSheetAt(painted_, at.x(), at.y())) ShowSheet(sheet);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) ShowAllSheets();
            return true;
        default: return false;
    }
}

void RegisterTreePrintWindow() {
    // The argument names who opens it: the tree settings (0), which have set the parameter
    // record, or the common ancestors (22), whose tree prints on sheets.
    RegisterWindow(QStringLiteral("Ttre5print_f"), [](QWidget* owner, int preset) {
        Database& db = DB();
        tperson* root = db.Person(db.CurrentPerson);
        if (!root || !root->InUse()) return;
        TreeState& tree = CurrentTree();
        if (preset == kCommonAncestorPreset) {
            PresetCommonAncestorTree(tree.Parm, Profile());
            // Set after the preset, so that this output mode holds whatever the preset chose.
            tree.Parm.OutputMode = 10;
        }
        // The picker and the index window may make another person current; the opener gets its own
        // back once the window is gone.
        const int32_t caller = db.CurrentPerson;
        {
            Ttre5print_f window(owner, db, tree, *root);
            if (window.Built()) window.exec();
        }
        db.CurrentPerson = caller;
    });
}

}  // namespace kinreed
