/*
 * Shows a report job as a scrolling preview and sends the same job to the printer, a PDF file or
 * an RTF file. A builder thread fills numbered page slots with recorded pictures, and two reused
 * boxes play back the pair of pages at the scroll position. Geometry, scroll range and page status
 * are derived from the printer's page and the panel's size, and are worked out again on a resize,
 * a mode change, a new paper or the end of a build. The job, the database and the slots are shared
 * with the builder, so it is stopped before the job is printed, saved, rebuilt or emptied. Repair
 * of the records stays off from construction until the window is done.
 */
#include "reports/listwind5.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/helpviewer.h"
#include "app/langcontrols.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/qtext.h"
#include "app/tag.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/validation.h"
#include "designer/formfile.h"
#include "entry/picturedrawing.h"
#include "entry/picturelibrary.h"
#include "reports/listparm.h"
#include "reports/picturepage.h"
#include "reports/pdffiledevice.h"
#include "reports/qtprinterdevice.h"
#include "reports/reportkinds.h"
#include "reports/rtfreport.h"

namespace kinreed {

namespace {

constexpr int kHelpContext = 18;
constexpr int kWindowSlot = 3;
constexpr int kModeSetting = 18, kPreviewLimitSetting = 25;
constexpr int kLargestPreviewLimit = 1000;
constexpr int kListMargins = 1;
constexpr int kReportFont = 1;
constexpr int kFormKind = 11;
constexpr int kPageStatusText = 1650, kCannotCreateText = 1696, kMessageCaption = 48;
constexpr int kSavingRtfText = 1182, kRtfSavedText = 30;
constexpr int kPanelWidth = 120;
constexpr int kSmallChange = 100;
constexpr int kBoxGap = 20, kBoxTop = 10;
// Border around the page in the preview, in page millimetres, so it shrinks and grows with the
// preview scale.
constexpr double kBorderMm = 6;
constexpr int kDefaultPoints = 10;
constexpr int kPointsPerInch = 72;
constexpr int kLongestFontName = 31;

// The box of a page: the window paints it.
class PageBox : public QWidget {
public:
    // The tag is the box's place in the pair, 1 or 2; the paint function turns it into a slot
    // number.
    PageBox(int tag, QWidget* parent, std::function<void(QWidget*)> paint) : QWidget(parent), paint_(std::move(paint)) {
        SetTag(this, tag);
    }

protected:
    void paintEvent(QPaintEvent*) override { paint_(this); }

private:
    std::function<void(QWidget*)> paint_;
};

// A profile whose limit was never set previews as many pages as the window can hold.
int PreviewLimit() {
    const int limit = Profile().SettingWord(kPreviewLimitSetting);
    return limit < 1 ? kLargestPreviewLimit : std::min(limit, kLargestPreviewLimit);
}

// Turns the stored font record into a QFont, for the font dialog's starting choice and the family
// name in the status bar. A size of 0 or less becomes 10 points.
QFont ReportFontOnScreen() {
    const FontDesc stored = Profile().Font(kReportFont);
    // No name is the default font, as the pages draw it.
    QFont font = stored.name.empty() ? QFont() : QFont(ToQ(stored.name));
    font.setPointSize(stored.size > 0 ? stored.size : kDefaultPoints);
    font.setBold(stored.style & kFontBold);
    font.setItalic(stored.style & kFontItalic);
    font.setUnderline(stored.style & kFontUnderline);
    font.setStrikeOut(stored.style & kFontStrikeOut);
    return font;
}


}  // namespace

// Sets up everything except the build, which waits for showEvent because the panel has no final
// size yet. The order matters: the orientation is set before the page is first measured, and the
// mode and page limit are read before the toolbar caption and the slots that use them.
Tlistwind5_f::Tlistwind5_f(QWidget* owner, const Database& db, tlistparm& job)
    : QDialog(owner),
      db_(db),
      job_(job),
      printer_(QPrinter::HighResolution),
      builder_(this, {[this] { RefreshPageStatus(); }, [this] { pboxx1->update(); },
                      [this](const PreviewBuildResult& result) { BuildDone(result); }}) {
    setObjectName(QStringLiteral("listwind5"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    // The build reads the records in its own thread: the background repair must wait.
    StopValidation();
    UseDefaultPrinter(printer_);
    // A form is printed in the orientation it was designed for.
    if (job_.Kind == kFormKind && job_.Form)
        printer_.setPageOrientation(job_.Form->Header.Orientation == kLandscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    mode_ = Profile().SettingWord(kModeSetting) == 1 ? 1 : 0;
    pageLimit_ = PreviewLimit();
    const int dotsX = printer_.logicalDpiX(), dotsY = printer_.logicalDpiY();
    // Pages are recorded in the builder's thread, but pictures are fetched in the window's thread,
    // so each request is passed across. The result is a local captured by reference, so the call
    // must have run before OnWindowThread returns.
    const PicturePage::PictureSource fromWindow = [this](int32_t number, const QRect& rect) {
        std::optional<QImage> image;
        builder_.OnWindowThread([&] { image = PictureImage(number, rect); });
        return image;
    };
    // One factory call makes a page picture at the printer's resolution. The slots hold a
    // reference to builder_, so they are made here, when it already exists.
    pages_ = std::make_unique<PreviewPages>(
        pageLimit_, [=] { return std::make_unique<PicturePage>(dotsX, dotsY, fromWindow); }, builder_);
    job_.Margins = PrintMargins(Profile().MarginRecord(kListMargins));

    BuildToolbar();
    BuildView();
    setWindowTitle(ToQ(KindReportTitle(job_)));
    SetHelpContext(this, kHelpContext);
    resize(800, 900);
    RestoreWindowBounds(this, kWindowSlot);
}

// The builder calls back into this window, so it must have stopped before any member or child
// widget goes, even when the window is destroyed without passing through done.
Tlistwind5_f::~Tlistwind5_f() { builder_.Stop(); }

void Tlistwind5_f::BuildToolbar() {
    toolbar = new QWidget(this);
    auto* tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(4, 2, 4, 2);
    // The tag serves twice: it gives the button its text and tells buttonclick what to do. The
    // buttons take no focus, so the paging keys keep reaching keyPressEvent.
    const auto button = [&](int tag) {
        auto* made = new TLangToolButton(tag, toolbar);
        made->setFocusPolicy(Qt::NoFocus);
        connect(made, &QToolButton::clicked, this, [this, tag] { buttonclick(tag); });
        tools->addWidget(made);
        return made;
    };
    jtoolbutton1 = button(kCloseTag);
    jtoolbutton2 = button(kPrintTag);
    w2filebut = button(kRtfTag);
    pdfbut = button(kPdfTag);
    jtoolbutton4 = button(kPrinterTag);
    fontbut = button(kFontTag);
    // A plain tool button, because its caption changes with the mode while the others keep the
    // text of their tag.
    modebut = new QToolButton(toolbar);
    modebut->setAutoRaise(true);
    modebut->setFocusPolicy(Qt::NoFocus);
    SetTag(modebut, kModeTag);
    connect(modebut, &QToolButton::clicked, this, [this] { buttonclick(kModeTag); });
    tools->addWidget(modebut);
    jtoolbutton7 = button(kHelpTag);
    tools->addStretch(1);
    w2filebut->setEnabled(OffersRtf(job_.Kind));
    fontbut->setEnabled(job_.Kind != kFormKind);
    SetModeCaption();
}

void Tlistwind5_f::BuildView() {
    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    QPalette grey = Panel1->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    Panel1->setPalette(grey);
    Panel1->installEventFilter(this);
    // Box 1 paints the first shown page and box 2 the one after it: with firstShown_ at 3 they
    // paint slots 3 and 4.
    const auto paint = [this](QWidget* box) { PaintBox(box, firstShown_ + (TagOf(box) - 1)); };
    pboxx1 = new PageBox(1, Panel1, paint);
    pboxx2 = new PageBox(2, Panel1, paint);
    // The boxes lie over the panel, so the wheel must be caught on them as well.
    for (QWidget* box : {pboxx1, pboxx2}) box->installEventFilter(this);
    Scroll = new QScrollBar(Qt::Vertical, this);
    Scroll->setFocusPolicy(Qt::NoFocus);
    Scroll->setSingleStep(kSmallChange);
    Scroll->setPageStep(400);
    connect(Scroll, &QScrollBar::valueChanged, this, &Tlistwind5_f::ScrollChanged);
    sbar = new QStatusBar(this);
    sbar->setSizeGripEnabled(false);
    // From left to right: the item count, the page status, the font family and the point size.
    // Plain text keeps names with markup characters from being read as rich text.
    for (int k = 0; k < 4; ++k) {
        panels[k] = new QLabel(sbar);
        panels[k]->setFixedWidth(kPanelWidth);
        panels[k]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels[k]->setTextFormat(Qt::PlainText);
        if (k < 3) panels[k]->setAlignment(Qt::AlignCenter);
        sbar->addWidget(panels[k]);
    }

    auto* view = new QHBoxLayout;
    view->setSpacing(0);
    view->addWidget(Panel1, 1);
    view->addWidget(Scroll);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar);
    column->addLayout(view, 1);
    column->addWidget(sbar);
}

// The two captions are neighbouring language texts, kModeTag for mode 0 and the next number for
// mode 1, so mode_ must stay 0 or 1.
void Tlistwind5_f::SetModeCaption() { modebut->setText(LangQ(kModeTag + mode_)); }

void Tlistwind5_f::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, for instance after being minimised; only the first
    // time starts a build.
    if (started_) return;
    started_ = true;
    RecomputeGeometry();
    StartBuild();
}

// Fits the page box to the panel, stores the result in the job's Preview as well, and then resets
// the scroll range and the boxes. It reads the page afresh from the printer, so it must run after
// a paper change and before StartBuild hands page_ to the job.
void Tlistwind5_f::RecomputeGeometry() {
    const int h = Panel1->height(), w = Panel1->width();
    page_ = QtPrinterDevice(printer_).Page();
    const double hf = page_.HorizontalFactor(), vf = page_.VerticalFactor();
    // Fits the width, leaving 40 pixels free. With w 840, hf 12 and a page 1856 dots wide, the
    // border adds 144, so sx is 800 / 2000 = 0.4; the border becomes 29 pixels and the box 742 +
    // 58 = 800. The max with 1 keeps the scale positive in a tiny panel.
    double sx = std::max(w - 40, 1) / (page_.width + hf * 2 * kBorderMm);
    // The two directions may have different resolutions; the ratio of the factors keeps the page's
    // proportions.
    double sy = sx * hf / vf;
    // For the whole page the height gives a second scale; the smaller one is kept and the other
    // derived from it, so that the page fits both ways.
    if (mode_ == 1) {
        sy = std::max(h - 20, 1) / (page_.height + vf * 2 * kBorderMm);
        if (sx < sy)
            sy = sx * hf / vf;
        else
            sx = sy * vf / hf;
    }
    borderX_ = static_cast<int>(std::lround(hf * kBorderMm * sx));
    borderY_ = static_cast<int>(std::lround(vf * kBorderMm * sy));
    boxHeight_ = static_cast<int>(std::lround(page_.height * sy)) + 2 * borderY_;
    boxWidth_ = static_cast<int>(std::lround(page_.width * sx)) + 2 * borderX_;
    stride_ = boxHeight_ + kBoxGap;
    job_.Preview = {boxHeight_, boxWidth_, borderX_, borderY_, (w - boxWidth_) / 2, mode_, sx, sy};
    for (QWidget* box : {pboxx1, pboxx2}) box->resize(boxWidth_, boxHeight_);
    Scroll->setPageStep(stride_);
    // Until a build has ended the page count is unknown, so the bar spans the whole preview limit;
    // afterwards it spans the pages built, at least one. Three pages with a stride of 1020 in a
    // panel 800 high give a maximum of 2260.
    const int pages = buildEnded_ ? std::max(lastBuild_.pagesBuilt, 1) : pageLimit_;
    Scroll->setMaximum(std::max(0, pages * stride_ - h));
    // The scroll bar signals only when its value changes, but the boxes must move to the new
    // geometry even when it stays the same.
    ScrollChanged(Scroll->value());
}

// Restarts the preview from the first slot. Callers that changed the paper run RecomputeGeometry
// first, since SetPaper takes page_ as it stands.
void Tlistwind5_f::StartBuild() {
    // The running build reads the job and writes the slots, so it must end before either is reset.
    builder_.Stop();
    pages_->MarkAllWaiting();
    job_.SetPaper(page_);
    // Ratio of printer to screen resolution: 600 dpi against 96 gives 6.25.
    job_.FontScale = static_cast<double>(printer_.logicalDpiY()) / logicalDpiY();
    buildEnded_ = false;
    lastBuild_ = {};
    ShowFontPanels();
    // With buildEnded_ now false, this stretches the scroll range back to the full preview limit
    // and refreshes the job's Preview before the builder reads it.
    RecomputeGeometry();
    // The picture category is asked for in the window's thread, as the pictures themselves are.
    builder_.Start(job_, db_, *pages_, {[this](int32_t number) {
                       char letter = 0;
                       builder_.OnWindowThread([&] { letter = PictureCategory(number); });
                       return letter;
                   }, {}});
    RefreshPageStatus();
    pboxx1->update();
    pboxx2->update();
}

void Tlistwind5_f::BuildDone(const PreviewBuildResult& result) {
    // The result and the flag come first: RecomputeGeometry takes the scroll range from them, and
    // the page status its total.
    lastBuild_ = result;
    buildEnded_ = true;
    job_.PageTotal = result.pageTotal;
    // A kind without an item count leaves the panel's text as it was.
    if (const std::optional<std::string> items = ItemCountStatus(job_)) panels[0]->setText(ToQ(*items));
    RecomputeGeometry();
    pboxx1->update();
    pboxx2->update();
}

void Tlistwind5_f::ShowFontPanels() {
    // A form does not use the report font; its font button is disabled too.
    if (job_.Kind == kFormKind) return;
    const FontDesc font = Profile().Font(kReportFont);
    // The family the texts are drawn in: a profile without a font name draws in the default one.
    panels[2]->setText(QStringLiteral("Font : ") + QFontInfo(ReportFontOnScreen()).family());
    panels[3]->setText(QString::number(font.size > 0 ? font.size : kDefaultPoints) + QStringLiteral(" point"));
}

void Tlistwind5_f::ScrollTo(int position) { Scroll->setValue(std::clamp(position, 0, Scroll->maximum())); }

// Places the two boxes for a scroll position. With a stride of 1020, a box height of 1000 and
// position 2700, page 3 comes first with offset 660, so the boxes stand at -650 and 370.
void Tlistwind5_f::ScrollChanged(int position) {
    const int stride = std::max(stride_, 1);
    firstShown_ = position / stride + 1;
    const int offset = position % stride;
    const int left = (Panel1->width() - boxWidth_) / 2;
    pboxx1->move(left, kBoxTop - offset);
    pboxx2->move(left, kBoxTop - offset + boxHeight_ + kBoxGap);
    pboxx1->update();
    pboxx2->update();
    // The status names the page at the middle of the panel, not the first one visible: at position
    // 2700 in a panel 800 high, 3100 / 1020 gives page 4.
    shownPage_ = (position + Panel1->height() / 2) / stride + 1;
    RefreshPageStatus();
}

void Tlistwind5_f::RefreshPageStatus() {
    // During a build the total is the page being built, so it counts up; afterwards it is the last
    // build's total.
    const int current = buildEnded_ ? lastBuild_.pageTotal : builder_.PageInProgress();
    // Scrolling may run ahead of the build, so the number is held between 1 and the current total.
    // The held value is stored, and ScrollChanged works it out afresh.
    shownPage_ = std::max(1, std::min(shownPage_, std::max(current, 1)));
    panels[1]->setText(ToQ(WithNumbers(LangText(kPageStatusText), {shownPage_, current})));
}

bool Tlistwind5_f::SlotReady(int slot) const { return pages_->IsReady(slot); }

const PicturePage* Tlistwind5_f::ShownPicture(int slot) const {
    return SlotReady(slot) ? dynamic_cast<const PicturePage*>(&pages_->Slot(slot)) : nullptr;
}

void Tlistwind5_f::PaintBox(QWidget* box, int slot) {
    // On the last page the second box asks for a slot beyond the limit, so the limit is tested
    // before the slot is looked up. A slot that is not ready paints nothing, and the grey panel
    // shows there.
    const PicturePage* picture = slot <= pageLimit_ ? ShownPicture(slot) : nullptr;
    if (!picture || page_.width <= 0 || page_.height <= 0) return;
    QPainter painter(box);
    painter.fillRect(box->rect(), Qt::white);
    const QRect target = box->rect().adjusted(2 * borderX_, 2 * borderY_, -2 * borderX_, -2 * borderY_);
    // Texts are smoothed; shapes are not: smoothing every shaded band and frame of a page
    // made one paint take 50 ms, long enough to keep the window from answering while the
    // builder ran beside it, and a scaled preview shows no difference worth that.
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The picture is recorded in printer dots; shifting and scaling the painter maps the whole
    // page onto the target, so a change of window size or mode needs no new build.
    painter.translate(target.topLeft());
    painter.scale(static_cast<double>(target.width()) / page_.width, static_cast<double>(target.height()) / page_.height);
    picture->Play(painter);
}

bool Tlistwind5_f::eventFilter(QObject* watched, QEvent* event) {
    // Only the wheel's direction counts: each event moves 100 pixels, however large its delta.
    // Sideways movement is swallowed without scrolling.
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int steps = wheel->angleDelta().y();
        if (steps != 0) ScrollTo(Scroll->value() + (steps < 0 ? kSmallChange : -kSmallChange));
        event->accept();
        return true;
    }
    // Before the first show there is no build to fit, and showEvent does the first calculation
    // itself.
    if (watched == Panel1 && event->type() == QEvent::Resize && started_) RecomputeGeometry();
    return QDialog::eventFilter(watched, event);
}

void Tlistwind5_f::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // The page step equals the stride, so one key press moves exactly one page and keeps the
        // offset within it.
        case Qt::Key_PageUp: ScrollTo(Scroll->value() - Scroll->pageStep()); break;
        case Qt::Key_PageDown: ScrollTo(Scroll->value() + Scroll->pageStep()); break;
        case Qt::Key_End: ScrollTo(Scroll->maximum()); break;
        case Qt::Key_Home: ScrollTo(0); break;
        case Qt::Key_Up: ScrollTo(Scroll->value() - kSmallChange); break;
        case Qt::Key_Down: ScrollTo(Scroll->value() + kSmallChange); break;
        // Other keys go to the dialog, which is how Escape still closes the window.
        default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

void Tlistwind5_f::buttonclick(int tag) {
    builder_.Stop();
    switch (tag) {
        case kCloseTag: close(); break;
        case kPrintTag: PrintClick(); break;
        case kRtfTag: RtfClick(); break;
        case kPdfTag: PdfClick(); break;
        case kPrinterTag: PrinterSetupClick(); break;
        case kFontTag: FontClick(); break;
        case kModeTag: ToggleMode(); break;
        case kHelpTag: ShowHelpTopic(kHelpContext); break;
        default: break;
    }
}

// Runs the whole report again on the given device instead of replaying the preview, so pages
// beyond the preview limit are not tied to the slots. Printer and PDF output both pass through
// here.
PrintOutcome Tlistwind5_f::PrintOn(PrinterDevice& printer, const PageRange& range) {
    builder_.Stop();
    // The run starts from the last build's total, which may be an estimate if that build was cut
    // short.
    job_.PageTotal = lastBuild_.pageTotal;
    UI().SetBusyCursor(true);
    const PrintOutcome outcome = PrintJobReport(job_, db_, printer, range, FromQ(windowTitle()),
                                                {[](int32_t number) { return PictureCategory(number); }, {}});
    UI().SetBusyCursor(false);
    return outcome;
}

void Tlistwind5_f::PrintClick() {
    QtPrinterDevice device(printer_, this);
    // The dialog gets the larger of the known total and kUnknownPageCount; cancelling it prints
    // nothing.
    const std::optional<PageRange> range = device.AskPageRange(std::max(TPrintOut::kUnknownPageCount, lastBuild_.pageTotal));
    if (!range) return;
    PrintOn(device, *range);
}

bool Tlistwind5_f::SavePdf(const std::string& path, std::string* error) {
    // The file takes the printer's page layout, so paper and orientation match the preview.
    PdfFileDevice device(path, printer_.pageLayout());
    // A false result has two meanings: with an empty error the user stopped the run, otherwise the
    // error holds the reason. PdfClick relies on this to stay silent after a stop.
    if (PrintOn(device, PageRange{}) == PrintOutcome::Aborted) {
        if (error) error->clear();  // the user stopped it: nothing to explain
        return false;
    }
    if (device.Written()) return true;
    if (error) *error = LangText(kCannotCreateText) + " " + FromQ(QString::fromStdString(path)) + "\n" + device.Error();
    return false;
}

void Tlistwind5_f::PdfClick() {
    const QString chosen = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.pdf"));
    if (chosen.isEmpty()) return;
    QString path = chosen;
    // Only a name without a suffix is completed: "tree" becomes "tree.pdf", while "tree.v2" stays
    // as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    std::string error;
    if (!SavePdf(path.toStdString(), &error) && !error.empty()) UI().ShowMessage(LangText(kMessageCaption), error);
}

bool Tlistwind5_f::SaveRtf(const std::string& path, std::string* error) {
    builder_.Stop();
    UI().ShowBusyMessage(LangText(kSavingRtfText));
    // The outcome is kept until the busy message has been taken down, so it goes away after a
    // failure too.
    const bool saved = WriteReportRtf(job_, db_, FromQ(windowTitle()), path, error);
    UI().HideBusyMessage();
    return saved;
}

void Tlistwind5_f::RtfClick() {
    const QString chosen = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.rtf"));
    if (chosen.isEmpty()) return;
    QString path = chosen;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".rtf");
    std::string error;
    if (SaveRtf(path.toStdString(), &error))
        UI().ShowMessage(LangText(kMessageCaption), LangText(kRtfSavedText));
    else
        UI().ShowMessage(LangText(kMessageCaption), error);
}

// The dialog changes printer_ itself. The new page is measured first, because StartBuild passes
// page_ to the job before it recalculates.
void Tlistwind5_f::PrinterSetupClick() {
    QPageSetupDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    RecomputeGeometry();
    StartBuild();
}

void Tlistwind5_f::FontClick() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, ReportFontOnScreen(), this);
    if (!chosen) return;
    // Starts from the stored record, so fields not set here keep their values.
    FontDesc stored = Profile().Font(kReportFont);
    // The name is cut to 31 bytes after conversion.
    stored.name = FromQ(font.family()).substr(0, kLongestFontName);
    stored.size = font.pointSize() > 0 ? font.pointSize() : kDefaultPoints;
    // Height in screen pixels, stored as a negative number: 10 points at 96 dpi is 13.33, stored
    // as -13.
    stored.height = -static_cast<int32_t>(std::lround(stored.size * logicalDpiY() / static_cast<double>(kPointsPerInch)));
    stored.style = static_cast<uint8_t>((font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
                                        (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0));
    Profile().SetFont(kReportFont, stored);
    SaveProfileFile(Profile());
    // The font is part of the recorded pages, so they have to be built again.
    StartBuild();
}

void Tlistwind5_f::ToggleMode() {
    mode_ = 1 - mode_;
    SetModeCaption();
    // The stride differs between the modes, so an old position would land on another page; the
    // view returns to the top before the new geometry is set.
    Scroll->setValue(0);
    RecomputeGeometry();
}

// Empties the shared job, which outlives the window. The builder must have stopped, since it works
// from these same lists and pointers.
void Tlistwind5_f::ReleaseJobData() {
    // The persons and lines were handed over for this window; a later report fills its own.
    job_.Items.clear();
    job_.Lines.clear();
    job_.Findings.clear();
    job_.Form.reset();
    job_.StartPerson = nullptr;
    job_.CurrentPerson = nullptr;
    job_.PageCanvas = nullptr;
}

void Tlistwind5_f::done(int result) {
    // Stopping comes first: the steps below empty the job and let the repair of the records
    // resume, and neither may happen while a build reads them.
    builder_.Stop();
    SaveWindowBounds(this, kWindowSlot);
    Profile().SetSettingWord(kModeSetting, static_cast<int16_t>(mode_));
    ReleaseJobData();
    StartValidationTimer();
    QDialog::done(result);
}

void RegisterReportWindow() {
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [](QWidget* owner, int kind) {
        // Kind 0 keeps the kind already in the job. Any other is set before the window is made,
        // because the constructor takes the title, the orientation and the enabled buttons from
        // it.
        if (kind != 0) Job().Kind = kind;
        Tlistwind5_f window(owner, DB(), Job());
        window.exec();
    });
}

}  // namespace kinreed
