/*
 * Compares the text lines that BoxLineFormatter yields for a person and for a marriage with
 * expected strings. The fixture enters one woman, Anna, and gives the colours distinct numbers. A
 * test then switches option bytes on, builds a formatter over the same database and parameters,
 * and joins the lines handed to its visitor into one string. Type, text, colour and order are thus
 * checked together, and an unexpected or absent line changes the string.
 */
#include "trees/boxlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/family.h"
#include "tree_fixture.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Anna (ID 1): born 1 JAN 1900 in Oslo, christened in Bergen without a date, died 1980
// without a place, baker. Name colours 11 (men) and 12 (women), other lines 13, marriages 14.
class BoxLinesTest : public test::TreeLayoutFixture {
protected:
    // The member initialisers further down have run before this body starts, so oslo and anna can
    // be used here. Birth gets date and place, christening a place only and death a date only: the
    // three cases that the joining option 40 has to tell apart.
    BoxLinesTest() {
        anna.Events[kBirth].Place = oslo;
        anna.Events[kChristening].Place = db.Shared.AppendShared(kPlace, "Bergen");
        anna.Texts[kOccupation].Set("Baker");
        // Four different values, so that a line taking its colour from the wrong entry changes the
        // compared string.
        SetStyle(kMaleNameColour, 11);
        SetStyle(kFemaleNameColour, 12);
        SetStyle(kLineColour, 13);
        SetStyle(kMarriageColour, 14);
    }

    // "type:text:colour" of every shown line, joined by " | ".
    template <class ForEach>
    std::string Lines(ForEach forEach) {
        std::string out;
        // The caller's function picks the formatter loop and passes this visitor on, so persons
        // and marriages share the joining. The text is copied into the result during the visit.
        forEach([&](const BoxLine& line) {
            if (!out.empty()) out += " | ";
            out += std::to_string(line.Type) + ":" + std::string(line.Text) + ":" + std::to_string(line.Colour);
        });
        return out;
    }
    std::string PersonLines(const tperson& person) {
        BoxLineFormatter formatter(db, tree.Parm);
        return Lines([&](auto visit) { formatter.ForEachPersonLine(person, kNameLine, visit); });
    }

    int32_t oslo = db.Shared.AppendShared(kPlace, "Oslo");
    tperson& anna = NewPerson(db, "Anna", "Berg", false, "1 JAN 1900", "1980");
};

// The options are indexes into Parm.Options, not line types: byte 23 switches on line type 14, and
// byte 17 type 16.
struct PersonLinesCase {
    std::vector<int> options;
    int64_t ancestorNumber;
    const char* lines;
};

class PersonLinesTable : public BoxLinesTest, public ::testing::WithParamInterface<PersonLinesCase> {};

TEST_P(PersonLinesTable, ShowsTheSwitchedOnLinesWithTexts) {
    for (int byte : GetParam().options) tree.Parm.Options.at(static_cast<size_t>(byte)) = 1;
    anna.AncestorNumber = GetParam().ancestorNumber;
    EXPECT_EQ(PersonLines(anna), GetParam().lines);
}

// The name line needs no switch; byte 1 only adds the ID to it. Ancestor number 0 prints as a
// question mark. The large number needs 55 bits, so passing it through a 32-bit integer or a
// double would change the digits.
INSTANTIATE_TEST_SUITE_P(
    Options, PersonLinesTable,
    ::testing::Values(PersonLinesCase{{}, 0, "1:Anna Berg:12"},
                      PersonLinesCase{{1}, 0, "1:Anna Berg (1):12"},
                      PersonLinesCase{{2, 3}, 0, "1:Anna Berg:12 | 2:1 JAN 1900:13 | 3:Oslo:13"},
                      PersonLinesCase{{3}, 0, "1:Anna Berg:12 | 3:Oslo:13"},
                      // One line: the place joins the date, and the place line goes.
                      PersonLinesCase{{2, 3, 40}, 0, "1:Anna Berg:12 | 2:1 JAN 1900 - Oslo:13"},
                      // The place switch off keeps the date alone.
                      PersonLinesCase{{2, 40}, 0, "1:Anna Berg:12 | 2:1 JAN 1900:13"},
                      // No date: the place alone in the date line.
                      PersonLinesCase{{4, 5, 40}, 0, "1:Anna Berg:12 | 4:Bergen:13"},
                      // The date switch off leaves the place its own line.
                      PersonLinesCase{{5, 40}, 0, "1:Anna Berg:12 | 5:Bergen:13"},
                      // No place: no dash.
                      PersonLinesCase{{6, 7, 40}, 0, "1:Anna Berg:12 | 6:1980:13"},
                      // Empty texts show nothing.
                      PersonLinesCase{{8, 9, 10, 11, 12, 13, 16, 18}, 0, "1:Anna Berg:12"},
                      PersonLinesCase{{23}, 0, "1:Anna Berg:12 | 14:?:13"},
                      PersonLinesCase{{23}, 36028797018963967, "1:Anna Berg:12 | 14:36028797018963967:13"},
                      PersonLinesCase{{17}, 0, "1:Anna Berg:12 | 16:Baker:13"}));

TEST_F(BoxLinesTest, MenTakeTheMaleNameColour) {
    tperson& per = NewPerson(db, "Per", "Dahl", true);
    EXPECT_EQ(PersonLines(per), "1:Per Dahl:11");
}

TEST_F(BoxLinesTest, LinesAreCutTo150Characters) {
    // The text has 151 characters: b is the 150th and must stay, c is the 151st and must go. A cut
    // one place off either way would show in the last letter.
    anna.Texts[kUserText3].Set(std::string(149, 'a') + "bc");
    SetOptions({21});
    BoxLineFormatter formatter(db, tree.Parm);
    const auto line = formatter.PersonLine(anna, 20);
    // Stops the test here when there is no line, because the next statement dereferences the
    // optional.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->Text, std::string(149, 'a') + "b");
}

// Person types 0 and 21 lie just outside 1 to 20, and marriage type 4 just after 3. The result
// must be an empty optional, not a line with empty text.
TEST_F(BoxLinesTest, LineTypesOutsideTheTableShowNothing) {
    SetOptions({1, 2, 3, 23});
    BoxLineFormatter formatter(db, tree.Parm);
    EXPECT_FALSE(formatter.PersonLine(anna, 0));
    EXPECT_FALSE(formatter.PersonLine(anna, 21));
    EXPECT_FALSE(formatter.MarriageLine(NewFamily(db, nullptr, &anna), nullptr, 4));
}

struct MarriageLinesCase {
    std::vector<int> options;
    const char* lines;
};

class MarriageLinesTable : public BoxLinesTest, public ::testing::WithParamInterface<MarriageLinesCase> {};

// The marriage is seen from Anna's side, so Per is passed as the spouse. His name comes out in
// colour 14, not in the 11 that a man's own box would use.
TEST_P(MarriageLinesTable, ShowSpouseDateAndPlaceInTheMarriageColour) {
    tperson& per = NewPerson(db, "Per", "Dahl", true);
    tfamily& family = NewFamily(db, &per, &anna);
    family.Events[kMarriage].Date.Set("1925");
    family.Events[kMarriage].Place = oslo;
    for (int byte : GetParam().options) tree.Parm.Options.at(static_cast<size_t>(byte)) = 1;
    BoxLineFormatter formatter(db, tree.Parm);
    EXPECT_EQ(Lines([&](auto visit) { formatter.ForEachMarriageLine(family, &per, kNameLine, visit); }),
              GetParam().lines);
}

// Marriage lines count their types from 1 again: byte 14 switches on the date as type 2, byte 15
// the place as type 3. With byte 40 the place moves into the date line only if the date is
// switched on too; otherwise it keeps type 3.
INSTANTIATE_TEST_SUITE_P(Options, MarriageLinesTable,
                         ::testing::Values(MarriageLinesCase{{}, "1:Per Dahl:14"},
                                           MarriageLinesCase{{14, 15}, "1:Per Dahl:14 | 2:1925:14 | 3:Oslo:14"},
                                           MarriageLinesCase{{14, 15, 40}, "1:Per Dahl:14 | 2:1925 - Oslo:14"},
                                           MarriageLinesCase{{15, 40}, "1:Per Dahl:14 | 3:Oslo:14"},
                                           MarriageLinesCase{{14, 40}, "1:Per Dahl:14 | 2:1925:14"}));

TEST_F(BoxLinesTest, AMarriageWithoutSpouseHasNoNameLine) {
    tfamily& family = NewFamily(db, nullptr, &anna);
    family.Events[kMarriage].Date.Set("1925");
    SetOptions({14});
    BoxLineFormatter formatter(db, tree.Parm);
    EXPECT_EQ(Lines([&](auto visit) { formatter.ForEachMarriageLine(family, nullptr, kNameLine, visit); }), "2:1925:14");
}

}  // namespace
}  // namespace kinreed
