#pragma once
// The report window: the job's report as a scrolling preview of whole pages, built in
// the background, fitted to the page width or to the whole page; it prints the report
// on the printer, saves it as PDF and, for the kinds that offer it, as RTF.
#include <QDialog>
#include <QPrinter>
#include <memory>
#include <optional>
#include <string>

#include "reports/previewbuild.h"
#include "reports/printerdevice.h"
#include "reports/reportrun.h"
#include "reports/tbuildthread.h"

class QLabel;
class QScrollBar;
class QStatusBar;
class QToolButton;

namespace kinreed {

class Database;
class PicturePage;
class TLangToolButton;
struct tlistparm;

class Tlistwind5_f : public QDialog {
public:
    enum ButtonTag { kCloseTag = 83, kPrintTag = 136, kRtfTag = 137, kPrinterTag = 138, kFontTag = 139,
                     kModeTag = 457, kHelpTag = 140, kPdfTag = 2000 };

    // Shows the job's report; the build starts when the window is shown.
    Tlistwind5_f(QWidget* owner, const Database& db, tlistparm& job);
    ~Tlistwind5_f() override;

    QWidget* toolbar;
    TLangToolButton* jtoolbutton1;  // close
    TLangToolButton* jtoolbutton2;  // print
    TLangToolButton* w2filebut;     // save as RTF
    TLangToolButton* pdfbut;        // save as PDF
    TLangToolButton* jtoolbutton4;  // printer setup
    TLangToolButton* fontbut;
    QToolButton* modebut;
    TLangToolButton* jtoolbutton7;  // help
    QScrollBar* Scroll;
    QWidget* Panel1;
    QWidget* pboxx1;
    QWidget* pboxx2;
    QStatusBar* sbar;
    QLabel* panels[4];

    // Every button stops a build under way first.
    void buttonclick(int tag);

    bool Building() const { return builder_.Running(); }
    // The last build's pages and total; the total is an estimate when the build was cut short.
    const PreviewBuildResult& LastBuild() const { return lastBuild_; }
    int PreviewMode() const { return mode_; }
    int FirstShownPage() const { return firstShown_; }
    int PageStride() const { return stride_; }
    bool SlotReady(int slot) const;
    // The page pictures of ready slots.
    const PicturePage* ShownPicture(int slot) const;

    // Prints pages `range` on `printer` as the print button does after its dialog.
    PrintOutcome PrintOn(PrinterDevice& printer, const PageRange& range);
    // Writes every page as a PDF file at `path`, replacing a file there only when the
    // whole document is written; an error says why and leaves no file.
    bool SavePdf(const std::string& path, std::string* error);

    // Writes the report as RTF at `path` through the RTF generator; an error says why and
    // leaves no file.
    bool SaveRtf(const std::string& path, std::string* error);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolbar();
    void BuildView();
    void RecomputeGeometry();
    void StartBuild();
    void BuildDone(const PreviewBuildResult& result);
    void ScrollTo(int position);
    void ScrollChanged(int position);
    void RefreshPageStatus();
    void ShowFontPanels();
    void PaintBox(QWidget* box, int slot);
    void SetModeCaption();
    void PrintClick();
    void PdfClick();
    void RtfClick();
    void PrinterSetupClick();
    void FontClick();
    void ToggleMode();
    void ReleaseJobData();
    ReportPictures Pictures();

    const Database& db_;
    tlistparm& job_;
    QPrinter printer_;
    PageGeometry page_;
    int pageLimit_ = 1;
    std::unique_ptr<PreviewPages> pages_;
    tbuildthread builder_;
    PreviewBuildResult lastBuild_;
    bool buildEnded_ = false;
    int mode_ = 0;
    int stride_ = 1;
    int boxWidth_ = 0;
    int boxHeight_ = 0;
    int borderX_ = 0;
    int borderY_ = 0;
    int firstShown_ = 1;
    int shownPage_ = 1;
    bool started_ = false;
};

void RegisterReportWindow();

}  // namespace kinreed
