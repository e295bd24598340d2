// The statistics setup with its chart and timeline windows, and the anniversary calendar
// with its event list: what they show and what they hand to the report window.
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "../core/temp_folder.h"
#include "../core/test_database.h"
#include "app/windowopeners.h"
#include "data/wholefile.h"
#include "entry/persgrid.h"
#include "modal.h"
#include "personedit_fixture.h"
#include "reports/diagram.h"
#include "reports/listparm.h"
#include "reports/timelinereport.h"
#include "tools/calendar.h"
#include "tools/chartcontainer.h"
#include "reports/listdisp.h"
#include "window_shot.h"
#include "tools/chartwindow.h"
#include "tools/statstup.h"
#include "tools/timeshow.h"

namespace kinreed::test {
namespace {

// Ann and Bo Berg with two children, Cy and Di Dahl with three; birthdays in May.
class AnalysisWindowTest : public PersonEditTest {
protected:
    void SetUp() override {
        PersonEditTest::SetUp();
        SetLanguageTexts({{35, "There is nothing to show for this selection."}, {48, "Information"},
                          {96, "Number of children per family"}, {97, "Age at death"}, {100, " - all persons"},
                          {104, "Timeline "}, {193, "Men"}, {194, "Women"}, {237, " years"}, {1270, "Count"},
                          {2310, "This is not a valid date:"}, {2311, "Type the days as a whole number:"}});
        Database& db = DB();
        tperson& bo = NewPerson(db, "Bo", "Berg", true, "10-05-1900", "01-02-1970");
        tperson& ann = NewPerson(db, "Ann", "Berg", false, "02-03-1905", "04-05-1990");
        tperson& cy = NewPerson(db, "Cy", "Dahl", true, "1930", "2001");
        tperson& di = NewPerson(db, "Di", "Dahl", false, "12-05-1932");
        // The elements of a braced list are evaluated from left to right, so the people are
        // numbered in the order written: Bo 1, Ann 2, Cy 3, Di 4, Eva 5, Finn 6 and the Dahl
        // children 7 to 9. A test below finds Finn by his number, so new people belong at the end.
        NewFamily(db, &bo, &ann, {&NewPerson(db, "Eva", "Berg", false, "01-06-1926"), &NewPerson(db, "Finn", "Berg", true)})
            .Events[kMarriage].Date.Set("20-05-1925");
        NewFamily(db, &cy, &di, {&NewPerson(db, "G", "Dahl", true), &NewPerson(db, "H", "Dahl", true),
                                 &NewPerson(db, "I", "Dahl", false)});
        db.Index.RebuildIndex(db, 1);
        Profile().SetOptionFlag(7, false);  // names without record numbers
    }
    void TearDown() override {
        // The openers registered by the tests hold references to local variables of the test,
        // which are gone by now; an empty opener replaces them.
        RegisterWindow(QStringLiteral("Tlistwind5_f"), {});
        PersonEditTest::TearDown();
    }

    std::unique_ptr<Tstatstup_f> OpenStatistics() {
        auto window = std::make_unique<Tstatstup_f>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
};

TEST_F(AnalysisWindowTest, TheChartWindowShowsTheCountsAndSavesThemAsPictureAndPage) {
    auto window = OpenStatistics();
    window->type[kChildrenPerFamily]->setChecked(true);
    EXPECT_FALSE(window->persgrup->isEnabled());
    QString title;
    int bars = 0;
    TempFolder folder;
    bool png = false, pdf = false;
    // This has to be arranged before the click, because the click returns only when the modal
    // chart has been closed. What the chart shows is therefore copied to the variables outside and
    // checked afterwards.
    WhenModalOpens([&](QWidget* modal) {
        auto* chart = dynamic_cast<Tstatshow5_f*>(modal);
        ASSERT_NE(chart, nullptr);
        title = chart->windowTitle();
        bars = window->container->SeriesShown();
        SaveWindowShot(*chart, "chart-children");
        png = chart->ExportPng(QString::fromStdString(folder.File("chart.png")));
        pdf = chart->ExportPdf(QString::fromStdString(folder.File("chart.pdf")));
        chart->accept();
    });
    QTest::mouseClick(window->OKbut, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Number of children per family"));
    EXPECT_EQ(bars, 1);
    ASSERT_TRUE(png);
    ASSERT_TRUE(pdf);
    QImage picture(QString::fromStdString(folder.File("chart.png")));
    EXPECT_EQ(picture.size(), QSize(1200, 800));
    // Something besides white was drawn: the bars.
    bool coloured = false;
    // One pixel in sixteen is sampled, every fourth in both directions, until a coloured one turns
    // up. Black, white and grey have saturation 0, so axes and grid lines in those shades do not
    // count as bars.
    for (int y = 0; y < picture.height() && !coloured; y += 4)
        for (int x = 0; x < picture.width() && !coloured; x += 4) coloured = picture.pixelColor(x, y).saturation() > 100;
    EXPECT_TRUE(coloured);
    const auto pdfBytes = ReadWholeFile(folder.File("chart.pdf"));
    ASSERT_TRUE(pdfBytes);
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // file begins with the PDF signature.
    EXPECT_EQ(pdfBytes->rfind("%PDF", 0), 0u);
}

// A chart drawn by the container after it showed another one.
QImage DrawnChart(Tcontainer_f& container) {
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    container.DrawChart(container.chart1, painter, QRectF(image.rect()));
    // Painting is ended by hand because the painter is still in scope when the image is returned.
    painter.end();
    return image;
}

// The two charts differ in the number of classes and series, the legend, the series titles and the
// turned labels. The reused container also draws the first chart before it gets the second, so
// leftovers from drawing would show as well as leftovers from SetChart. A container that never saw
// the first chart gives the picture to match, pixel for pixel.
TEST(ChartContainerTest, AChartLeavesNothingOfTheChartBefore) {
    StatisticChart children;
    children.classes = {{"0", {4, 0}}, {"1", {6, 0}}, {"2", {7, 0}}};
    children.valueAxisTitle = "Count";
    StatisticChart ages;
    ages.classes = {{"0-4", {1, 1}}, {"5-9", {0, 0}}, {"10-14", {2, 0}}, {"15-19", {0, 3}}};
    ages.seriesTitles = {"Men", "Women"};
    ages.secondSeries = ages.legend = ages.labelsTurned = true;
    ages.valueAxisTitle = "Count";
    Tcontainer_f reused, fresh;
    reused.SetChart(children);
    DrawnChart(reused);
    reused.SetChart(ages);
    fresh.SetChart(ages);
    EXPECT_EQ(DrawnChart(reused), DrawnChart(fresh));
}

TEST_F(AnalysisWindowTest, AgesShowTwoSeriesAndAChartThatCannotBeWrittenIsTold) {
    auto window = OpenStatistics();
    window->type[kAgeAtDeathStatistic]->setChecked(true);
    EXPECT_TRUE(window->persgrup->isEnabled());
    EXPECT_TRUE(window->bybirth->isEnabled());
    // Both start values are wrong on purpose: if the chart never opens, the checks after the click
    // fail.
    int sets = -1;
    bool written = true;
    WhenModalOpens([&](QWidget* modal) {
        auto* chart = dynamic_cast<Tstatshow5_f*>(modal);
        ASSERT_NE(chart, nullptr);
        // Without a legend this becomes 0, so the 2 expected below stands for both the legend and
        // the series for men and women.
        sets = window->container->LegendShown() ? window->container->SeriesShown() : 0;
        SaveWindowShot(*chart, "chart-ages");
        // The folder does not exist, so the export returns false and also tells the user, which is
        // the single message counted below.
        written = chart->ExportPng(QStringLiteral("/nonexistent-folder/chart.png"));
        chart->accept();
    });
    QTest::mouseClick(window->OKbut, Qt::LeftButton);
    EXPECT_EQ(sets, 2);
    EXPECT_FALSE(written);
    ASSERT_EQ(ui.messages.size(), 1u);
}

TEST_F(AnalysisWindowTest, PrintingHandsTheFiguresToTheChartReport) {
    auto window = OpenStatistics();
    window->type[kBirthMonthStatistic]->setChecked(true);
    window->dest2->setChecked(true);
    window->numb1->setChecked(true);
    int printedKind = 0;
    std::optional<StatisticChart> printed;
    // This opener takes the place of the report window. The chart is copied while the opener runs,
    // because DiagramChart() is empty again once it has returned.
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget*, int kind) {
        printedKind = kind;
        printed = DiagramChart();
    });
    QTest::mouseClick(window->OKbut, Qt::LeftButton);
    EXPECT_EQ(printedKind, 99);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->percentages);
    EXPECT_EQ(Job().Caption(), printed->title);
    EXPECT_FALSE(DiagramChart());  // let go once the report window closed
}

TEST_F(AnalysisWindowTest, NothingToCountIsTold) {
    auto window = OpenStatistics();
    window->type[kAgeAtLastChildStatistic]->setChecked(true);
    window->grid->PositionOnPerson(6);  // Finn, who has no children
    window->pers3->setChecked(true);
    QTest::mouseClick(window->OKbut, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message is made of text 48, a colon and text 35 from SetUp.
    EXPECT_EQ(ui.messages[0], "Information: There is nothing to show for this selection.");
}

TEST_F(AnalysisWindowTest, LifeLinesOpenTheTimelineOrItsReport) {
    auto window = OpenStatistics();
    window->type[kLifeLinesStatistic]->setChecked(true);
    size_t rows = 0;
    int32_t first = 0;
    WhenModalOpens([&](QWidget* modal) {
        auto* timeline = dynamic_cast<Ttimeshow_f*>(modal);
        ASSERT_NE(timeline, nullptr);
        rows = timeline->Lines().rows.size();
        first = timeline->Lines().firstYear;
        SaveWindowShot(*timeline, "timeline");
        timeline->accept();
    });
    QTest::mouseClick(window->OKbut, Qt::LeftButton);
    // Nine rows for nine people: Finn and the Dahl children are there although they have no dates
    // at all. The first year comes from Bo, born in 1900.
    EXPECT_EQ(rows, 9u);
    EXPECT_EQ(first, 1900);

    // The setup window is still open with the life lines chosen, so changing the destination is
    // enough to send the same nine rows to the report.
    window->dest2->setChecked(true);
    int printedKind = 0;
    size_t printedRows = 0;
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget*, int kind) {
        printedKind = kind;
        // The timeline is looked at inside the opener, as with the chart report; 0 rows stands for
        // no timeline handed over.
        printedRows = TimelineToPrint() ? TimelineToPrint()->rows.size() : 0;
    });
    QTest::mouseClick(window->OKbut, Qt::LeftButton);
    EXPECT_EQ(printedKind, 96);
    EXPECT_EQ(printedRows, 9u);
    EXPECT_EQ(Job().Scope, 14);
}

TEST_F(AnalysisWindowTest, TheStatisticsCommandOpensTheSetup) {
    bool opened = false;
    WhenModalOpens([&](QWidget* modal) {
        opened = dynamic_cast<Tstatstup_f*>(modal) != nullptr;
        if (opened) SaveWindowShot(*modal, "statistics-setup");
        // The dialog is rejected whatever its class, so a wrong one fails the check below instead
        // of keeping OpenWindow waiting.
        static_cast<QDialog*>(modal)->reject();
    });
    RegisterStatisticsWindows();
    OpenWindow(QStringLiteral("Tstatstup_f"), nullptr);
    EXPECT_TRUE(opened);
}

class CalendarWindowTest : public AnalysisWindowTest {
protected:
    std::unique_ptr<Tcalendar_f> Open() {
        // This comes before the calendar is made, because the calendar takes its first date and
        // heading from it. A fixed day keeps the tests independent of the clock.
        SetTodayText("15-06-2024");  // today in the database's date format
        auto window = std::make_unique<Tcalendar_f>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    static QStringList Items(const QListWidget& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
        return items;
    }
};

TEST_F(CalendarWindowTest, AMonthShowsItsBirthdaysAndAnniversaries) {
    auto window = Open();
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("15-06-2024"));  // today
    EXPECT_EQ(window->calhead->text(), QStringLiteral("Jun 2024"));
    window->Edit1->setText(QStringLiteral("15-05-2000"));
    ASSERT_TRUE(window->ShowMonth());
    EXPECT_EQ(window->Grid().days, 31);
    // Cells are counted from 0 and the week begins on Monday.
    EXPECT_EQ(window->Grid().firstCell, 0);  // 1 May 2000 was a Monday
    // Bo died in 1970: his birthday is not kept any more, his wedding day is.
    EXPECT_EQ(Items(*window->eventlist), (QStringList{"12. 68 years  Di Dahl", "20. 75 years  Bo Berg / Ann Berg"}));
    // Di was born on 12-05-1932, which gives 2000 - 1932 = 68 years on the 12th; the wedding of
    // 20-05-1925 gives 75. The marks in the grid follow the same choice as the list, so the 10th
    // stays unmarked.
    EXPECT_TRUE(window->Marked(12));
    EXPECT_FALSE(window->Marked(10));
    SaveWindowShot(*window, "calendar");

    // Step 3 goes one month forward, 2 one month back and 1 one year back. A step rewrites the
    // date box and fills the list for the new month without a further call of ShowMonth.
    window->StepClick(3);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("15-06-2000"));
    // Eva was born on 01-06-1926. Days below ten are padded with a space, which belongs to the
    // text compared.
    EXPECT_EQ(Items(*window->eventlist), (QStringList{" 1. 74 years  Eva Berg"}));
    // 31 January plus one month would be 31 February, so the day is cut to the 28th. The cut is
    // lasting: the following steps start from 28, even in the leap year 2000.
    window->Edit1->setText(QStringLiteral("31-01-2001"));
    window->StepClick(3);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("28-02-2001"));
    window->StepClick(1);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("28-02-2000"));
    window->StepClick(2);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("28-01-2000"));
    // A step past December carries into the next year.
    window->Edit1->setText(QStringLiteral("10-12-1999"));
    window->StepClick(3);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("10-01-2000"));
}

TEST_F(CalendarWindowTest, DaysBetweenTwoDatesAndTheDateSomeDaysOn) {
    auto window = Open();
    // The Gregorian calendar followed the Julian one here: 4 October 1582 was succeeded directly
    // by 15 October, so the difference is 1 day and not 11.
    window->Edit1->setText(QStringLiteral("04-10-1582"));
    window->Edit2->setText(QStringLiteral("15-10-1582"));
    window->DifferenceClick();
    EXPECT_EQ(window->Edit3->text(), QStringLiteral("1"));
    // 2000 was a leap year, so two days on from 28 February passes the 29th and ends on 1 March.
    window->Edit1->setText(QStringLiteral("28-02-2000"));
    window->Edit3->setText(QStringLiteral("2"));
    window->DateAfterClick();
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("01-03-2000"));
    EXPECT_TRUE(ui.messages.empty());

    // Each refusal quotes what was typed after its message. The bad date also stays in its box,
    // where it can be corrected.
    window->Edit3->setText(QStringLiteral("two"));
    window->DateAfterClick();
    window->Edit2->setText(QStringLiteral("30-02-2000"));
    window->DifferenceClick();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0], "Information: Type the days as a whole number: two");
    EXPECT_EQ(ui.messages[1], "Information: This is not a valid date: 30-02-2000");
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("30-02-2000"));
}

TEST_F(CalendarWindowTest, TheEventListShowsAndPrintsTheMonthsEvents) {
    // The click on the calendar grid further down opens the event list, so its opener has to be
    // registered first.
    RegisterEventListWindow();
    auto window = Open();
    window->Edit1->setText(QStringLiteral("01-05-2000"));
    window->ShowMonth();
    QStringList shown;
    QString caption;
    int printedKind = 0;
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget*, int kind) { printedKind = kind; });
    WhenModalOpens([&](QWidget* modal) {
        auto* list = dynamic_cast<Tlistdisp_f*>(modal);
        ASSERT_NE(list, nullptr);
        caption = list->windowTitle();
        shown = Items(*list->list);
        SaveWindowShot(*list, "calendar-events");
        // Printing is asked for while the list is still open; the opener above only notes the kind
        // of report.
        QTest::mouseClick(list->jspeedbutton3, Qt::LeftButton);
        list->accept();
    });
    QTest::mouseClick(window->calgrid, Qt::LeftButton);
    EXPECT_EQ(caption, window->calhead->text());
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(printedKind, 93);
    // The job handed to the report carries the lines and the caption of the list on the screen, so
    // paper and window agree.
    EXPECT_EQ(Job().Lines.size(), 2u);
    EXPECT_EQ(Job().Lines[0], "12. 68 years  Di Dahl");
    EXPECT_EQ(Job().Caption(), FromQ(caption));
}

}  // namespace
}  // namespace kinreed::test
