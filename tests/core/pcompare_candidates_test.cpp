/*
 * Tests which persons are put forward for comparison as possible duplicates, by equal names or by
 * a text within the name. Small databases made by hand are checked against fixed record numbers,
 * which NewPerson gives out from 1 in order of creation. A generated database is then checked
 * against PairwiseCandidates, a plain restatement of the rule that walks the name index, so the
 * index has to be rebuilt first. The last test looks at the keys and the kind of the finished
 * list.
 */
#include "check/pcomparecandidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/profile.h"
#include "app/textutil.h"
#include "data/generator.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewPerson;

class CandidateList : public test::PersonFixture {};

// Leaves the two search texts at their defaults; the kNameContains cases build their choice in
// full instead.
CandidateChoice Criterion(int criterion) {
    CandidateChoice choice;
    choice.criterion = criterion;
    return choice;
}

// The comparison as the rule words it: each person not yet marked is compared with every later
// person in the name index; matching later persons not yet marked are listed and marked, and the
// person itself is listed when any matched.
std::vector<int32_t> PairwiseCandidates(const Database& db, int criterion) {
    std::vector<int32_t> order;
    for (int32_t i = 0; i < db.Index.Count(); ++i) order.push_back(db.Index.PersonAtIndex(i));
    auto name = [&](int32_t n) {
        const tperson& p = *db.Person(n);
        return criterion == kSameFirstName  ? std::string(p.FirstName())
               : criterion == kSameLastName ? std::string(p.LastName())
                                            : FullName(p);
    };
    // Indexed by record number, hence one element more than there are records; element 0 stays
    // unused.
    std::vector<bool> visited(db.Persons.Count() + 1, false);
    std::vector<int32_t> listed;
    for (size_t i = 0; i < order.size(); ++i) {
        if (visited[order[i]]) continue;
        visited[order[i]] = true;
        bool matched = false;
        for (size_t j = i + 1; j < order.size(); ++j) {
            if (!EqualsIgnoreCase(name(order[i]), name(order[j]))) continue;
            // Set before the mark of the later person is looked at, as the rule words it. Since
            // equality of names carries over from one person to the next, a later match that was
            // already marked would have marked this person too.
            matched = true;
            if (!visited[order[j]]) {
                visited[order[j]] = true;
                listed.push_back(order[j]);
            }
        }
        // With the names Berg, Dahl, BERG in index order, the first round lists the third person
        // and then the first; the second finds no match and the third is skipped as marked.
        if (matched) listed.push_back(order[i]);
    }
    // The walk yields index order with each person behind its matches, while CandidatePersons is
    // expected to answer by rising record number.
    std::sort(listed.begin(), listed.end());
    return listed;
}

TEST_F(CandidateList, LastNamesInDifferentLetterCaseAreListedEachOnce) {
    NewPerson(db, "Anna", "Berg", false);
    NewPerson(db, "Carl", "BERG", true);
    NewPerson(db, "Dora", "berg", false);
    // Shares only its beginning with the others, so a comparison of prefixes would wrongly list
    // person 4.
    NewPerson(db, "Emil", "Bergen", true);
    db.Index.RebuildIndex(db, 1);

    EXPECT_EQ(CandidatePersons(db, Criterion(kSameLastName)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(SameNameGroups(db, kSameLastName), (std::vector<std::vector<int32_t>>{{1, 2, 3}}));
}

TEST_F(CandidateList, EachCriterionComparesItsOwnName) {
    NewPerson(db, "Anna", "Berg", false);    // 1
    NewPerson(db, "anna", "Dahl", false);    // 2: first name as 1
    NewPerson(db, "Anna", "BERG", false);    // 3: full name as 1
    NewPerson(db, "Carl", "Dahl", true);     // 4: last name as 2
    NewPerson(db, "\xC5se", "\xD8rn", false);   // 5: Windows-1252 letters
    NewPerson(db, "\xE5SE", "\xF8rn", false);   // 6: the same in other letter case
    db.Person(3)->SetInt(kPersonID, 0);      // a deleted slot is never a candidate
    // Without person 3, person 1 has nobody left with the same last or full name and appears only
    // under the first name, where person 2 still matches.
    const struct {
        int criterion;
        std::vector<int32_t> expected;
    } cases[] = {
        {kAllPersons, {1, 2, 4, 5, 6}},
        {kSameFirstName, {1, 2, 5, 6}},
        {kSameLastName, {2, 4, 5, 6}},
        {kSameFullName, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criterion);
        EXPECT_EQ(CandidatePersons(db, Criterion(c.criterion)), c.expected);
    }
}

TEST_F(CandidateList, NameContainsMatchesTheCapitalsAgainstEitherTextAsTyped) {
    NewPerson(db, "Anna", "Berg", false);
    NewPerson(db, "Carl", "Lindberg", true);
    NewPerson(db, "Dora", "Holm", false);
    // One matching text is enough: "ANNA" brings in person 1 and "HOLM" person 3. "BERG" also
    // finds Lindberg, as it may stand anywhere in the name.
    const struct {
        const char* text1;
        const char* text2;
        std::vector<int32_t> expected;
    } cases[] = {
        {"BERG", "", {1, 2}},
        {"", "HOLM", {3}},
        {"ANNA", "HOLM", {1, 3}},
        {"berg", "", {}},  // typed in small letters it never meets the capitals
        {"", "", {}},      // an empty text matches nobody
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text1) + "|" + c.text2);
        EXPECT_EQ(CandidatePersons(db, {kNameContains, c.text1, c.text2}), c.expected);
    }
}

TEST_F(CandidateList, GroupingFindsExactlyThePairwiseCandidatesOnAGeneratedDatabase) {
    GenerateDatabase(db, 3000, 7);
    db.Index.RebuildIndex(db, 2);
    for (int criterion : {kSameFirstName, kSameLastName, kSameFullName}) {
        SCOPED_TRACE(criterion);
        const std::vector<int32_t> expected = PairwiseCandidates(db, criterion);
        // Keeps the comparison below from passing merely because both lists are empty.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(CandidatePersons(db, Criterion(criterion)), expected);
    }
}

TEST_F(CandidateList, TheListIsKeyedByFullNameOrLastNameAndLeavesTheSortModeAlone) {
    Profile().SetOptionFlag(7, false);  // no record numbers in the keys
    NewPerson(db, "Anna", "Berg", false, "01-02-1900");
    NewPerson(db, "Anna", "Alm", false);
    NewPerson(db, "Anna", "Berg", false);
    // A value to recognise at the end of the test: building the lists must not leave another sort
    // mode behind.
    Profile().SetSettingWord(1, 5);
    tlistpers list;

    BuildCandidateList(db, Criterion(kSameFullName), list);
    // Anna Alm shares only the first name, so she is missing here and makes the count 3 under
    // kSameFirstName.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Kind(), 1);
    // The key without years is the beginning of the other one and sorts before it, so person 3
    // comes ahead of person 1.
    EXPECT_EQ(list.At(0).key, "Anna Berg  ");
    EXPECT_EQ(list.At(1).key, "Anna Berg  1900-?");

    BuildCandidateList(db, Criterion(kSameFirstName), list);
    EXPECT_EQ(list.Count(), 3);
    BuildCandidateList(db, Criterion(kSameLastName), list);
    EXPECT_EQ(list.Kind(), 2);
    EXPECT_EQ(list.At(0).key, "Berg, Anna  ");

    // Criteria 1 and 5 keep the kind the list had.
    BuildCandidateList(db, Criterion(kAllPersons), list);
    EXPECT_EQ(list.Kind(), 2);
    EXPECT_EQ(list.At(0).key, "Alm, Anna  ");
    EXPECT_EQ(Profile().SortMode(), 5);
}

}  // namespace
}  // namespace kinreed
