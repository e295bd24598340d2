/*
 * Checks the three lines that sum up a person: name with number, life dates with their symbols,
 * and the parents. Each test builds a few linked persons, rebuilds the index and compares the
 * lines from SummarizePerson character by character, blanks included. The parents' names come from
 * the index, so it has to be rebuilt after the records and links are complete.
 */
#include "entry/summarylines.h"

#include <gtest/gtest.h>

#include "app/profile.h"
#include "data/personfields.h"
#include "person_fixture.h"
#include "recording_ui.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

class SummaryLinesTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        Profile().SetOptionFlag(7, false);
        // This profile serves only to carry the symbols to RefreshFieldSymbols. They stay in force
        // program-wide until TearDown resets them.
        tprofile symbols;
        symbols.SetFieldSymbol(0, "* ");
        symbols.SetFieldSymbol(1, "~ ");
        symbols.SetFieldSymbol(2, "+ ");
        symbols.SetFieldSymbol(3, "[] ");
        RefreshFieldSymbols(symbols);
        SetLanguageTexts({{171, "Father:"}, {172, "Mother:"}});
    }
    void TearDown() override {
        ResetFieldSymbols();
        PersonFixture::TearDown();
    }

    test::RecordingUI ui;
};

TEST_F(SummaryLinesTest, NameWithNumberLifeDatesWithSymbolsAndBothParents) {
    tperson& father = NewPerson(db, "Carl", "Berg", true, "03-01-1870", "05-05-1930");
    tperson& mother = NewPerson(db, "Anna", "Holm", false);
    tperson& child = NewPerson(db, "Dora", "Berg", false, "12-03-1901");
    child.Events[kChristening].Date.Set("20-04-1901");
    child.Events[kBurial].Date.Set("02-02-1980");
    NewFamily(db, &father, &mother, {&child});
    db.Index.RebuildIndex(db, 1);

    const PersonSummaryLines lines = SummarizePerson(db, child);
    EXPECT_EQ(lines.name, "Dora Berg (3)");
    // No death is recorded, so its "+ " is left out altogether. The dates present are set two
    // blanks apart.
    EXPECT_EQ(lines.dates, "* 12-03-1901  ~ 20-04-1901  [] 02-02-1980");
    // The father's life span follows his name. The mother has no dates, so her part ends in the
    // two blanks that would stand before them.
    EXPECT_EQ(lines.parents, "Father:  Carl Berg  1870-1930       Mother:  Anna Holm  ");
}

TEST_F(SummaryLinesTest, ParentsAreNamedAsTheIndexListsThem) {
    tperson& father = NewPerson(db, "Carl", "Berg", true);
    tperson& child = NewPerson(db, "Dora", "Berg", false);
    NewFamily(db, &father, nullptr, {&child});
    // The order of names follows the kind of index: 98 lists "Berg, Carl" where kind 1 lists "Carl
    // Berg". The seven blanks after the father stay although no mother follows.
    db.Index.RebuildIndex(db, 98);
    EXPECT_EQ(SummarizePerson(db, child).parents, "Father:  Berg, Carl       ");
}

TEST_F(SummaryLinesTest, OnlyTheMotherAndNoDates) {
    tperson& mother = NewPerson(db, "Anna", "Holm", false);
    tperson& child = NewPerson(db, "Erik", "Holm", true);
    NewFamily(db, nullptr, &mother, {&child});
    db.Index.RebuildIndex(db, 1);
    const PersonSummaryLines lines = SummarizePerson(db, child);
    EXPECT_EQ(lines.dates, "");
    EXPECT_EQ(lines.parents, "Mother:  Anna Holm  ");  // the index key ends in the blanks before an empty life span
}

}  // namespace
}  // namespace kinreed
