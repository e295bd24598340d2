/*
 * Checks what a person's grid cells show and how columns and sort kinds translate into each other.
 * Each column has one main kind, but several kinds may lead back to the same column.
 */
#include "entry/gridcolumns.h"

#include <gtest/gtest.h>

#include "data/person.h"
#include "person_fixture.h"

namespace kinreed {
namespace {

using GridColumnsTest = test::PersonFixture;

TEST_F(GridColumnsTest, CellsShowNumberYearsReferenceAndNames) {
    tperson p;
    p.SetInt(kPersonID, 417);
    p.Texts[kFirstName].Set("J\xF8rgen");
    p.Texts[kLastName].Set("Holm");
    p.Texts[kRefNumber].Set("R-12");
    p.Events[kBirth].Date.Set("03-05-1871");
    // Text that is no date must show as "-", while the readable birth date is cut to its year,
    // 1871.
    p.Events[kDeath].Date.Set("cannot read this");
    const char* expected[] = {"417", "1871", "-", "R-12", "J\xF8rgen", "Holm"};
    for (int column = 0; column < kGridColumns; ++column) EXPECT_EQ(GridCellText(p, column), expected[column]) << column;
    EXPECT_EQ(GridCellText(p, kGridColumns), "");
}

TEST_F(GridColumnsTest, EachColumnSortsByItsKindAndShowsIt) {
    const int kinds[] = {5, 9, 10, 3, 1, 98};
    for (int column = 0; column < kGridColumns; ++column) {
        EXPECT_EQ(SortKindOfColumn(column), kinds[column]);
        EXPECT_EQ(ColumnOfSortKind(kinds[column]), column);
    }
}

TEST_F(GridColumnsTest, RelatedKindsShowOnTheNameColumnsAndOthersNowhere) {
    struct Case {
        int kind, column;
    };
    // Kind 11 shares column 4 with kind 1, and 2, 8 and 12 share column 5 with 98; -1 means no
    // column.
    const Case cases[] = {{11, 4}, {2, 5}, {8, 5}, {12, 5}, {0, -1}, {4, -1}, {6, -1}, {7, -1}, {99, -1}};
    for (const Case& c : cases) EXPECT_EQ(ColumnOfSortKind(c.kind), c.column) << "kind " << c.kind;
}

}  // namespace
}  // namespace kinreed
