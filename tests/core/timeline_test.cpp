/*
 * Checks how birth and death years become a timeline and how one of its rows is drawn. A test
 * fills the fixture's database first and then calls Build, which picks the persons and hands them
 * to BuildTimeline; rows, bars and the year range are compared with worked-out values. The last
 * test passes such a timeline to a layout and reads the drawn texts and shapes back from a
 * recording canvas.
 */
#include "check/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/langtext.h"
#include "app/profile.h"
#include "check/statisticpersons.h"
#include "check/timelinedrawing.h"
#include "recording_canvas.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Profile() hands out shared settings, so the old ones are kept for TearDown; otherwise
        // the date format set here would leak into later tests of the same run.
        savedProfile_ = Profile();
        Profile().SetDateFormat(2);
    }
    void TearDown() override { Profile() = savedProfile_; }

    // Works on the database as it stands at the call, so persons must be added before it. The same
    // choice and start person go to both the selection and the timeline.
    std::optional<Timeline> Build(PersonChoice choice = PersonChoice::All, tperson* start = nullptr) {
        return BuildTimeline(db, ChooseStatisticPersons(db, choice, start, false, Profile()), choice, start);
    }

    Database db;

private:
    tprofile savedProfile_;
};

TEST_F(TimelineTest, OneLifeGivesTheRangeRoundedToFiftyYears) {
    NewPerson(db, "A", "X", true, "03-04-1901", "1950");
    const auto timeline = Build();
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->firstYear, 1900);
    EXPECT_EQ(timeline->LastYear(), 1950);
    // The 50 years from 1900 to 1950 make ten steps of 5.
    EXPECT_EQ(timeline->step, 5);
    ASSERT_EQ(timeline->rows.size(), 1u);
    EXPECT_EQ(timeline->rows[0].birth, 1901);
    EXPECT_EQ(timeline->rows[0].death, 1950);
}

TEST_F(TimelineTest, ALoneBirthOrDeathReachesTwentyYearsAndWidensTheRange) {
    NewPerson(db, "A", "X", true, "1890");      // reaches 1910
    NewPerson(db, "B", "X", true, "", "1812");  // below 1890: reaches back to 1792
    NewPerson(db, "C", "X", true);              // no year: listed, no bar
    const auto timeline = Build();
    ASSERT_TRUE(timeline);
    // The bars span 1792 to 1910, which rounds outwards to 1750 and 1950: 200 years, so ten steps
    // of 20.
    EXPECT_EQ(timeline->firstYear, 1750);
    EXPECT_EQ(timeline->LastYear(), 1950);
    EXPECT_EQ(timeline->step, 20);
    ASSERT_EQ(timeline->rows.size(), 3u);
    EXPECT_EQ(Timeline::BarOf(timeline->rows[0]), (TimelineBar{1890, 1910, true, false}));
    EXPECT_EQ(Timeline::BarOf(timeline->rows[1]), (TimelineBar{1792, 1812, false, true}));
    EXPECT_FALSE(Timeline::BarOf(timeline->rows[2]));
}

TEST_F(TimelineTest, AllPersonsAreOrderedByLastNameIgnoringCase) {
    // Bo is added before Al and Cy, so the order expected below cannot come from the order of
    // adding.
    NewPerson(db, "Bo", "smith", true, "1900");
    NewPerson(db, "Al", "Smith", true, "1901");
    NewPerson(db, "Cy", "Adams", true, "1902");
    const auto timeline = Build();
    ASSERT_TRUE(timeline);
    ASSERT_EQ(timeline->rows.size(), 3u);
    EXPECT_EQ(timeline->rows[0].name, "Cy Adams");
    EXPECT_EQ(timeline->rows[1].name, "Al Smith");
    EXPECT_EQ(timeline->rows[2].name, "Bo smith");
}

TEST_F(TimelineTest, AncestorsGoByGenerationAndAlternateTheirColour) {
    tperson& grandfather = NewPerson(db, "G", "X", true, "1800", "1870");
    tperson& father = NewPerson(db, "F", "X", true, "1830", "1899");
    tperson& child = NewPerson(db, "C", "X", true, "1860", "1861");
    NewFamily(db, &grandfather, nullptr, {&father});
    NewFamily(db, &father, nullptr, {&child});
    const auto timeline = Build(PersonChoice::Ancestors, &child);
    ASSERT_TRUE(timeline);
    ASSERT_EQ(timeline->rows.size(), 3u);
    EXPECT_EQ(timeline->rows[0].name, "G X");
    EXPECT_EQ(timeline->rows[2].name, "C X");
    // G, F and C stand oldest first, one to a generation, so neighbouring rows must differ in
    // colour.
    EXPECT_NE(timeline->OtherColour(timeline->rows[0]), timeline->OtherColour(timeline->rows[1]));
    EXPECT_NE(timeline->OtherColour(timeline->rows[1]), timeline->OtherColour(timeline->rows[2]));
    // The same three persons chosen without a start person are not split by generation, and no row
    // takes the other colour.
    const auto all = Build();
    ASSERT_TRUE(all);
    for (const TimelineRow& row : all->rows) EXPECT_FALSE(all->OtherColour(row));
}

TEST_F(TimelineTest, NoKnownYearGivesNoTimeline) {
    NewPerson(db, "A", "X", true);
    NewPerson(db, "B", "X", true, "not a date");
    EXPECT_FALSE(Build());
}

TEST_F(TimelineTest, ARowIsDrawnOnTheScaleWithTicksYearsAndBar) {
    NewPerson(db, "A", "X", true, "1900", "1950");
    NewPerson(db, "B", "X", true);
    const auto timeline = Build();
    ASSERT_TRUE(timeline);
    test::RecordingCanvas canvas;
    TimelineLayout layout(canvas, *timeline, TimelineLayout::WidestName(canvas, *timeline), 0, 5, 1000);
    EXPECT_EQ(layout.TickX(0), layout.ScaleLeft());
    EXPECT_EQ(layout.TickX(10), layout.ScaleRight());
    // 1950 ends the rounded range, so it falls on the last of the ticks 0 to 10.
    EXPECT_EQ(layout.YearX(1950), layout.ScaleRight());

    // Both helpers read the canvas when they are called, so they still work after it is replaced
    // below.
    auto count = [&](const std::string& text) {
        const std::vector<std::string> texts = canvas.Texts();
        return std::count(texts.begin(), texts.end(), text);
    };
    auto fills = [&] {
        std::vector<CanvasRect> rects;
        for (const test::DrawnShape& shape : canvas.shapes)
            if (shape.kind == "fill") rects.push_back(shape.rect);
        return rects;
    };
    layout.DrawRow(canvas, timeline->rows[0], 100, TimelineLook{kGrey, true});
    EXPECT_EQ(count("|"), 11);
    EXPECT_EQ(count("1900"), 1);
    EXPECT_EQ(count("1950"), 1);
    // The bar between the two years and a stroke at each end.
    ASSERT_EQ(fills().size(), 3u);
    EXPECT_EQ(fills()[0].left, layout.YearX(1900));
    EXPECT_EQ(fills()[0].right, layout.YearX(1950));
    EXPECT_EQ(canvas.shapes[0].fill, PaletteRgb(16));

    // A fresh canvas drops the first row's texts and shapes, which would otherwise be counted
    // again.
    canvas = test::RecordingCanvas();
    layout.DrawRow(canvas, timeline->rows[1], 100, TimelineLook{});
    EXPECT_EQ(count("-"), 1);
    EXPECT_TRUE(fills().empty());
}

}  // namespace
}  // namespace kinreed
