// The report window: the preview built in the background and shown page by page, the
// status bar, the two views, scrolling, closing while a build runs, PDF files read back
// by poppler's tools, and the print buttons of the person editor reaching it.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "../core/temp_folder.h"
#include "../core/test_database.h"
#include "answering_ui.h"
#include "app/rtfreader.h"
#include "app/windowopeners.h"
#include "data/personfields.h"
#include "editing_fixture.h"
#include "entry/personedit.h"
#include "modal.h"
#include "poppler.h"
#include "reports/listparm.h"
#include "reports/listwind5.h"
#include "reports/picturepage.h"

namespace kinreed::test {
namespace {

// Fills a print job with persons or text lines, opens the report window on it and checks what is
// built, shown and saved. The window works on the fixture's own job, not a copy, so a case can see
// the job emptied after closing. Most cases call Open and then WaitForBuild before they look at
// pages, panels or files, because the preview is still growing while the window is already
// visible. The last case goes through the shared Job() and a registered opener instead, as the
// person editor does.
constexpr int kPreviewLimitSetting = 25, kModeSetting = 18;

class ReportWindowTest : public EditingTest {
protected:
    // The texts are fixed here so that captions can be compared literally: "Person list for all"
    // is text 145 followed by 154, and "3 persons" is the count followed by 69, whose leading
    // space separates them.
    void SetUp() override {
        EditingTest::SetUp();
        SetLanguageTexts({{27, "There is nothing to print."}, {48, "Information"}, {69, " persons"},
                          {83, "&Close"}, {136, "&Print"}, {137, "Save as &RTF"}, {138, "Printer &setup"},
                          {139, "&Fonts"}, {140, "&Help"}, {145, "Person list "}, {155, "Page "},
                          {154, "for all"}, {457, "Page &width"}, {458, "&Whole page"},
                          {1650, "Page %d of %d"}, {1696, "The file cannot be created:"},
                          {2000, "Save as &PDF"}});
        // High enough for the short lists to be built whole; cases about a preview that is cut
        // short set a limit of their own before Open.
        Profile().SetSettingWord(kPreviewLimitSetting, 50);
        // The window stores its view on closing, so the starting view is set for each case here.
        Profile().SetSettingWord(kModeSetting, 0);
        FontDesc font = Profile().Font(1);
        font.name = "DejaVu Sans";
        font.size = 10;
        font.height = 0;
        Profile().SetFont(1, font);
        job = tlistparm();
        job.HeaderTitle = job.HeaderPageNumber = true;
        job.Scope = 14;
        job.SetOption(2, true);  // sex, birth and death
    }
    // The order matters: the window goes first because it works on the job, then the job is
    // emptied because its items point at persons in the database, and the base class takes down
    // its own state last.
    void TearDown() override {
        window.reset();
        job = tlistparm();
        EditingTest::TearDown();
    }

    // Persons with the birth dates of a long list, their names numbered.
    void Persons(int count) {
        for (int n = 1; n <= count; ++n) {
            // Windows-1252, as the program keeps its texts.
            tperson& person = NewPerson(DB(), "J\xF6rg " + std::to_string(n), "M\xFCller", n % 2 == 0);
            // The item holds a pointer to the database's record, so the person has to outlive the
            // job.
            job.Items.push_back({FullName(person), &person, 0});
        }
    }

    // A failed ASSERT in here leaves only this helper, and the calling test goes on. The fixed
    // size keeps the scale of the pages independent of the window's default size.
    void Open(int32_t kind) {
        job.Kind = kind;
        // The new window is constructed before the assignment destroys an old one; a case that
        // opens a second window therefore resets the first one beforehand.
        window = std::make_unique<Tlistwind5_f>(nullptr, DB(), job);
        window->resize(700, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // qWaitFor keeps the event loop running while it waits, so events for the window are still
    // delivered; the case fails after 60 seconds.
    void WaitForBuild() { ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Building(); }, 60000)); }
    // The panels hold, from 0: the number of persons, the page, the font name and the font size.
    QString Panel(int k) const { return window->panels[k]->text(); }

    // Whether the box shows a page: white paper with dark print on it.
    static bool ShowsPrintedPage(QWidget* box) {
        const QImage image = box->grab().toImage();
        int white = 0, dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const int grey = qGray(image.pixel(x, y));
                // Greys from 100 to 250, such as the smoothed edges of letters, count as neither
                // white nor dark.
                white += grey > 250;
                dark += grey < 100;
            }
        // Every second pixel is sampled both ways, a quarter of the image, so an eighth of its
        // area means half of the samples: a 400 by 600 box gives 60000 samples and needs more than
        // 30000 white ones. An empty image fails, having no dark pixel.
        return white > image.width() * image.height() / 8 && dark > 0;
    }

    AnsweringUserInterface ui;
    tlistparm job;
    // Declared after job, so that it is destroyed before the job it refers to.
    std::unique_ptr<Tlistwind5_f> window;
    TempFolder folder;
};

TEST_F(ReportWindowTest, BuildsThePersonListAndShowsItsFirstPage) {
    Persons(3);
    Open(3);
    WaitForBuild();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Person list for all"));
    EXPECT_EQ(window->LastBuild().pagesBuilt, 1);
    EXPECT_FALSE(window->LastBuild().cutShort);
    EXPECT_EQ(Panel(0), QStringLiteral("3 persons"));
    EXPECT_EQ(Panel(1), QStringLiteral("Page 1 of 1"));
    EXPECT_EQ(Panel(2), QStringLiteral("Font : DejaVu Sans"));
    EXPECT_EQ(Panel(3), QStringLiteral("10 point"));
    // Slots are counted from 1; with a single page built the second one stays unready.
    EXPECT_TRUE(window->SlotReady(1));
    EXPECT_FALSE(window->SlotReady(2));
    EXPECT_TRUE(ShowsPrintedPage(window->pboxx1));
    EXPECT_EQ(validation.calls, std::vector<std::string>{"stop"}) << "no repair while the build reads the records";
    // Closing leaves the window object alive, so the restart of the validation and the emptied job
    // below are the work of closing, not of the destructor.
    window->close();
    EXPECT_EQ(validation.calls, (std::vector<std::string>{"stop", "start"}));
    EXPECT_TRUE(job.Items.empty()) << "the window lets go of the persons it was handed";
}

TEST_F(ReportWindowTest, ALongListFillsThePreviewUpToItsLimitAndEstimatesTheRest) {
    Profile().SetSettingWord(kPreviewLimitSetting, 4);
    Persons(400);
    Open(3);
    WaitForBuild();
    EXPECT_EQ(window->LastBuild().pagesBuilt, 4);
    EXPECT_TRUE(window->LastBuild().cutShort);
    EXPECT_GT(window->LastBuild().pageTotal, 4);
    // The status bar gives the estimated total, not the four pages that were built.
    EXPECT_EQ(Panel(1), QStringLiteral("Page 1 of %1").arg(window->LastBuild().pageTotal));
    // Page Down goes a page further, End to the last page built.
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    EXPECT_EQ(window->FirstShownPage(), 2);
    EXPECT_TRUE(ShowsPrintedPage(window->pboxx1));
    QTest::keyClick(window.get(), Qt::Key_End);
    EXPECT_EQ(window->Scroll->value(), window->Scroll->maximum());
    // The end of the scroll range need not bring page 4 to the top, so page 3 may still be the
    // first one shown.
    EXPECT_GE(window->FirstShownPage(), 3);
    QTest::keyClick(window.get(), Qt::Key_Home);
    EXPECT_EQ(window->Scroll->value(), 0);
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(window->Scroll->value(), 100);
    // An angle delta of -120 is one wheel notch downwards. It is sent to the page box, not the
    // window, and has to move the same bar by the same 100 as the Down key: from 100 to 200.
    QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->pboxx1, &down);
    EXPECT_EQ(window->Scroll->value(), 200);
}

TEST_F(ReportWindowTest, TheModeButtonRescalesThePagesWithoutBuildingThemAgain) {
    Persons(3);
    Open(3);
    WaitForBuild();
    const int widthInPageMode = window->pboxx1->width();
    EXPECT_EQ(window->modebut->text(), QStringLiteral("Page &width"));
    // Called directly with the button's tag. Building() is asked right afterwards, with no event
    // loop in between, so a newly started build would be noticed.
    window->buttonclick(Tlistwind5_f::kModeTag);
    EXPECT_FALSE(window->Building());
    EXPECT_EQ(window->PreviewMode(), 1);
    EXPECT_EQ(window->modebut->text(), QStringLiteral("&Whole page"));
    EXPECT_LE(window->pboxx1->height(), window->Panel1->height());
    EXPECT_LT(window->pboxx1->width(), widthInPageMode);
    EXPECT_TRUE(window->SlotReady(1));
    EXPECT_TRUE(ShowsPrintedPage(window->pboxx1));
    window->close();
    EXPECT_EQ(Profile().SettingWord(kModeSetting), 1) << "the next window opens in the same view";
}

TEST_F(ReportWindowTest, ClosingWhileTheBuildRunsStopsItCleanly) {
    Profile().SetSettingWord(kPreviewLimitSetting, 1000);
    job.Kind = 94;
    // This kind prints the job's text lines and needs no persons. So many lines under a limit of
    // 1000 pages keep the build busy long enough to be interrupted.
    for (int line = 0; line < 100000; ++line) job.Lines.push_back("Line " + std::to_string(line));
    Open(94);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->SlotReady(1); }, 30000));
    EXPECT_TRUE(window->Building()) << "the first page is there long before the last";
    window->close();
    // No events are processed since close(), so the build must have ended by the time close()
    // returns; the lines it reads are emptied in the same call.
    EXPECT_FALSE(window->Building());
    EXPECT_TRUE(window->LastBuild().cutShort);
    EXPECT_TRUE(job.Lines.empty());
    window.reset();
}

TEST_F(ReportWindowTest, AnEmptySelectionShowsOnePageSayingSo) {
    Open(3);
    WaitForBuild();
    EXPECT_EQ(window->LastBuild().pagesBuilt, 1);
    EXPECT_EQ(Panel(1), QStringLiteral("Page 1 of 1"));
    EXPECT_TRUE(ShowsPrintedPage(window->pboxx1));
    // The picture only proves that something is printed; the wording is checked through the text
    // of a PDF.
    const std::string pdf = folder.File("empty.pdf");
    std::string error;
    ASSERT_TRUE(window->SavePdf(pdf, &error)) << error;
    EXPECT_TRUE(Poppler(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")})
                    .contains(QStringLiteral("There is nothing to print.")));
}

TEST_F(ReportWindowTest, SavesEveryPageAsAPdfThatPopplerReads) {
    Profile().SetSettingWord(kPreviewLimitSetting, 2);  // the file has every page all the same
    Persons(150);
    Open(3);
    WaitForBuild();
    ASSERT_TRUE(window->LastBuild().cutShort);
    const std::string pdf = folder.File("list.pdf");
    // A file of the same name is already there, and saving has to replace it; the first bytes are
    // checked below.
    folder.Write("list.pdf", "an older file");
    std::string error;
    ASSERT_TRUE(window->SavePdf(pdf, &error)) << error;
    const int pages = PdfPages(pdf);
    ASSERT_GT(pages, 2) << "pdfinfo (poppler-utils) reads the file";
    const QString text = Poppler(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    // The names are kept in Windows-1252 and come out of the PDF as Unicode. The first and the
    // last person together show that the file runs beyond the two pages of the preview.
    EXPECT_TRUE(text.contains(QStringLiteral("Jörg 1 Müller")));
    EXPECT_TRUE(text.contains(QStringLiteral("Jörg 150 Müller")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(pages)));
    EXPECT_EQ(folder.Read("list.pdf").substr(0, 5), "%PDF-");
    for (const auto& entry : std::filesystem::directory_iterator(folder.Dir()))
        EXPECT_EQ(entry.path().filename(), "list.pdf") << "no temporary file is left";
}

TEST_F(ReportWindowTest, SavesRtfThatReadsBackWithEveryNameWhereTheKindOffersIt) {
    Persons(40);
    Open(3);
    WaitForBuild();
    ASSERT_TRUE(window->w2filebut->isEnabled());
    const std::string rtf = folder.File("list.rtf");
    std::string error;
    ASSERT_TRUE(window->SaveRtf(rtf, &error)) << error;
    std::string text;
    // A line break follows each run, so a name is found below only if it lies within one run. Its
    // text is still Windows-1252, like the names searched for.
    for (const Paragraph& paragraph : ReadRtf(folder.Read("list.rtf")).paragraphs)
        for (const TextRun& run : paragraph.runs) text += run.text + "\n";
    for (int n = 1; n <= 40; ++n)
        EXPECT_NE(text.find("J\xF6rg " + std::to_string(n) + " M\xFCller"), std::string::npos) << n;
    window.reset();

    Open(kClosingIndexReport);  // an index has no RTF form
    EXPECT_FALSE(window->w2filebut->isEnabled());
}

TEST_F(ReportWindowTest, APdfThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
    Persons(2);
    Open(3);
    WaitForBuild();
    // The folder "missing" is not created, which makes the file impossible to open for writing.
    const std::string pdf = folder.File("missing/list.pdf");
    std::string error;
    EXPECT_FALSE(window->SavePdf(pdf, &error));
    // rfind with position 0 tests for a prefix, leaving open whatever reason follows the path.
    EXPECT_EQ(error.rfind("The file cannot be created: " + pdf, 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(ReportWindowTest, ThePersonEditorsPrintButtonOpensThePersonSheet) {
    tperson& anna = NewPerson(DB(), "Anna", "Berg", false);
    RegisterReportWindow();
    bool seen = false;
    // The handler is set before the click, because the click does not return until the modal
    // window has closed. The flag seen proves that it ran at all.
    WhenModalOpens([&](QWidget* modal) {
        auto* report = dynamic_cast<Tlistwind5_f*>(modal);
        ASSERT_NE(report, nullptr);
        seen = true;
        EXPECT_EQ(Job().Kind, 1);
        ASSERT_EQ(Job().Items.size(), 1u);
        EXPECT_EQ(Job().Items[0].Person, &anna);
        EXPECT_EQ(Job().StartPerson, &anna);
        EXPECT_FALSE(Job().Option(15));
        EXPECT_TRUE(Job().Option(2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !report->Building(); }, 30000));
        EXPECT_TRUE(report->SlotReady(1));
        report->buttonclick(Tlistwind5_f::kCloseTag);
    });
    auto editor = std::make_unique<Tpersonedit>(nullptr, DB(), &anna, kFullEditor);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    QTest::mouseClick(editor->printbut, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Job().Items.empty());
    // An empty opener takes the place of the real one, so that later tests in the same process do
    // not open this window.
    RegisterWindow(QStringLiteral("Tlistwind5_f"), {});
}

}  // namespace
}  // namespace kinreed::test
