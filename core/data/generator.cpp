/*
 * Fills a new database with invented persons, families and shared records. The shared records come
 * first, because events and notes pick from their numbers. Families are then made until the wanted
 * number of persons exists: children wait in two queues of singles, from which later families take
 * their spouses, and newcomers fill the places that remain. Indexes, title lists and counts are
 * derived from the finished records at the end. All choices draw on one seeded sequence, so
 * adding, dropping or moving a draw changes what is generated after it.
 */
#include "data/generator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/dates.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personops.h"
#include "data/sharedusers.h"

namespace kinreed {

namespace {

// Names and words in Windows-1252, some with letters beyond ASCII (in octal where a
// hexadecimal escape would swallow the letter after it).
constexpr std::array kMaleNames = {"Anders", "Bj\xF8rn", "Carl",    "David",   "Erik",        "Frederik",
                                   "Gustav", "Hans",     "Isak",    "Jens",    "Karl",        "Lars",
                                   "Mads",   "Niels",    "Ole",     "Peter",   "S\xF8ren",    "Thomas",
                                   "Ulrik",  "Valdemar", "William", "Jos\xE9", "Fran\xE7ois", "J\xFCrgen"};
// Must have as many entries as kMaleNames, 24 now: NewPerson chooses between the two tables in one
// conditional expression, which needs both to be of the same array type.
constexpr std::array kFemaleNames = {"Anna",   "Birgitte", "Cecilie", "Dorthe",   "Else",   "Frederikke",
                                     "Grethe", "Helene",   "Ida",     "Johanne",  "Karen",  "Louise",
                                     "Maren",  "Nanna",    "Olga",    "Petra",    "Sofie",  "Thora",
                                     "Ulla",   "Vibeke",   "Zo\xEB",  "Ren\351e", "\xC5se", "M\xE4rta"};
constexpr std::array kLastNames = {"Andersen",      "Berg",     "Christensen", "Dahl",        "Eriksen", "Fog",
                                   "Gr\xF8n",       "Hansen",   "Iversen",     "Jensen",      "Krogh",   "Larsen",
                                   "M\xF8ller",     "Nielsen",  "Olsen",       "Poulsen",     "Quist",   "Rasmussen",
                                   "S\xF8rensen",   "Thomsen",  "Udsen",       "Vestergaard", "Winther", "\xC6r\xF8",
                                   "\xD8stergaard", "\305berg", "O'Brien",     "M\xFCller"};
constexpr std::array kOccupations = {"Farmer", "Smith",     "Teacher",  "Miller",  "Sailor", "Weaver",
                                     "Baker",  "Carpenter", "Merchant", "Servant", "Clerk",  "Fisher"};
constexpr std::array kPlacePrefixes = {"Nord",   "S\xF8nder", "Vester", "\xD8ster", "Ny",
                                       "Gammel", "Store",     "Lille",  "Hvide",    "R\370de"};
constexpr std::array kPlaceRoots = {"by", "lund", "holm", "strup", "rup", "sted", "bjerg", "havn", "k\370bing", "vig"};
constexpr std::array kRegions = {"Jylland", "Sj\xE6lland", "Fyn", "Sk\xE5ne"};

constexpr int kFirstYear = 1700;
constexpr int kLastYear = 2020;
constexpr int kYoungestToMarry = 20;
// Limits the wife's age at a birth. The earliest drawn death builds on it too, at 44 + 5 = 49
// years, so a mother does not die before her last child is born.
constexpr int kOldestToHaveChildren = 44;

// splitmix64: small, fast and the same everywhere, unlike the standard distributions.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. n must be above 0, since it is the divisor; callers picking from a list
    // have to know that it is not empty.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // Both ends are included: Between(1, 3) is 1 + Below(3), so 1, 2 or 3.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int p) { return Below(100) < p; }
    template <class Table>
    const char* Pick(const Table& table) {
        return table[Below(static_cast<int>(table.size()))];
    }

private:
    uint64_t state_;
};

// Works on a database just emptied and is meant for one Run: created_ only grows, so a second Run
// would add shared records but no persons.
class Generator {
public:
    Generator(Database& db, int32_t persons, uint32_t seed) : db_(db), target_(persons), random_(seed) {}

    void Run() {
        db_.Header.SetTitle("Synthetic family history");
        db_.Header.SetAuthor("Kinreed generator");
        db_.Note.Set("Generated for " + IntText(target_) + " persons.\r\nEvery name and date is made up.");
        MakeSharedRecords();
        while (created_ < target_) MakeFamily();
        // The records were filled directly, so what is derived from them is built once, after the
        // last person. The adopted children are counted here because NewPerson notes an adoption
        // on the child's side only.
        db_.Index.RebuildIndex(db_, Profile().SortMode());
        db_.Shared.RebuildTitleLists();
        RebuildUsers(db_);
        RecountAdoptedChildren(db_);
        db_.Modified = true;
    }

private:
    // A child who may still marry. The birth year is kept along with the number so that TakeSingle
    // can compare ages without reading dates back.
    struct Single {
        int32_t person;
        int birthYear;
    };

    void MakeSharedRecords() {
        // The sizes grow with the database: 1000 persons give 25 places, 10 sources and 4 notes.
        // The minimums matter for small databases, because AnyPlace, AnySource and AnyNote cannot
        // draw from an empty list.
        const int32_t places = std::max(10, target_ / 40);
        for (int32_t i = 0; i < places; ++i) places_.push_back(AddShared(kPlace, PlaceTitle(i)));
        const int32_t sources = std::max(5, target_ / 100);
        for (int32_t i = 0; i < sources; ++i) {
            // The titles of sources name a place, so the places must exist by now; the remainder
            // starts over with the first place when there are more sources than places.
            const int32_t n = AddShared(
                kSource, "Church book " + IntText(i + 1) + ", " + db_.Shared.SharedTitle(places_[i % places_.size()]));
            db_.Shared.SetSharedText(n, 2,
                                     "Parish register, volume " + IntText(1 + random_.Below(40)) +
                                         "\r\nRegional archive, shelf " + IntText(1 + random_.Below(900)));
            sources_.push_back(n);
        }
        const int32_t notes = std::max(3, target_ / 250);
        for (int32_t i = 0; i < notes; ++i) {
            const int32_t n = AddShared(kNote, "Family tradition " + IntText(i + 1));
            db_.Shared.SetSharedText(n, 2,
                                     "As told by the \"old people\" of the family.\r\nSee the letters in box " +
                                         IntText(1 + random_.Below(60)) + ".");
            if (random_.Percent(30)) db_.Shared.SetPicture(n, 0, 1000 + i);
            notes_.push_back(n);
        }
        // Its number is not put into places_, so no event can refer to the place when it is
        // deleted below.
        const int32_t abandoned = AddShared(kPlace, "Abandoned farm");
        // Last, because every other change of a record sets its change date to today.
        for (int32_t n = 1; n <= db_.Shared.Count(); ++n) db_.Shared.SetSharedText(n, 3, ChangeDateText());
        // A place deleted long ago: its number stays, pointing to an empty record.
        db_.Shared.DeleteShared(abandoned);
    }

    static std::string PlaceTitle(int32_t i) {
        // Prefix, root and region run like the digits of a number, the prefix fastest, which gives
        // 10 * 10 * 4 = 400 different titles. After that a number is added: i = 12 gives
        // "Vesterlund, Jylland" and i = 412 gives "Vesterlund 2, Jylland".
        const int32_t combinations = kPlacePrefixes.size() * kPlaceRoots.size() * kRegions.size();
        std::string title = std::string(kPlacePrefixes[i % kPlacePrefixes.size()]) +
                            kPlaceRoots[(i / kPlacePrefixes.size()) % kPlaceRoots.size()];
        if (i >= combinations) title += " " + IntText(i / combinations + 1);
        return title + ", " + kRegions[(i / (kPlacePrefixes.size() * kPlaceRoots.size())) % kRegions.size()];
    }

    int32_t AddShared(uint16_t kind, const std::string& title) { return db_.Shared.AppendShared(kind, title); }

    std::string ChangeDateText() {
        // Days stop at 28 so that the date exists in every month.
        return DateToText(random_.Between(1, 28), random_.Between(1, 12), random_.Between(2019, 2023));
    }
    int32_t AnyPlace() { return places_[random_.Below(static_cast<int>(places_.size()))]; }
    int32_t AnySource() { return sources_[random_.Below(static_cast<int>(sources_.size()))]; }
    int32_t AnyNote() { return notes_[random_.Below(static_cast<int>(notes_.size()))]; }

    // An event on a random day of `year`, and optionally a second one a few days later
    // (christening after birth, burial after death).
    void SetEvents(EventRow& event, EventRow* later, int year) {
        // At most 20, because the later event adds up to 8 days: 20 + 8 = 28 still falls in the
        // same month, whichever it is.
        const int day = random_.Between(1, 20);
        const int month = random_.Between(1, 12);
        event.Date.Set(DateToText(day, month, year));
        event.Place = AnyPlace();
        if (random_.Percent(50)) event.Source = AnySource();
        if (!later) return;
        later->Date.Set(DateToText(day + random_.Between(1, 8), month, year));
        later->Place = random_.Percent(80) ? event.Place : AnyPlace();
        if (random_.Percent(20)) later->Source = AnySource();
    }

    // Does not test the target itself; callers must make sure that there is room for one more
    // person.
    tperson& NewPerson(bool male, const std::string& lastName, int birthYear) {
        // Now and then a deleted person's slot, as in any database that has been worked on.
        if (created_ % 397 == 200) db_.Persons.Append(std::make_unique<tperson>());
        // An empty slot takes a number but is not counted in created_. After 200 persons slot 201
        // stays empty and the next person gets 202, so from there on numbers and counts differ.
        const int32_t id = db_.Persons.Append(std::make_unique<tperson>());
        ++created_;
        tperson& p = *db_.Person(id);
        p.SetInt(kPersonID, id);
        p.SetInt(kPersonSex, male ? 1 : 0);
        const auto& names = male ? kMaleNames : kFemaleNames;
        std::string firstName = random_.Pick(names);
        if (random_.Percent(15)) firstName += std::string(" ") + random_.Pick(names);
        p.Texts[kFirstName].Set(firstName);
        p.Texts[kLastName].Set(lastName);
        p.Texts[kChangeDate].Set(ChangeDateText());
        SetEvents(p.Events[kBirth], random_.Percent(60) ? &p.Events[kChristening] : nullptr, birthYear);
        // Death comes at an age of 49 to 95. Someone born in 1930 gets a year from 1979 to 2025;
        // from 2020 on no death is entered and the person counts as living.
        const int deathYear = birthYear + random_.Between(kOldestToHaveChildren + 5, 95);
        if (deathYear < kLastYear)
            SetEvents(p.Events[kDeath], random_.Percent(50) ? &p.Events[kBurial] : nullptr, deathYear);
        else
            p.SetInt(kPersonLiving, 1);
        if (random_.Percent(5)) SetEvents(p.Events[kUserEvent1], nullptr, birthYear + random_.Between(10, 19));
        if (random_.Percent(40)) p.Texts[kOccupation].Set(random_.Pick(kOccupations));
        if (random_.Percent(30)) p.Texts[kRefNumber].Set("R" + IntText(id));
        if (random_.Percent(5))
            p.Texts[kAddress].Set("Storegade " + IntText(random_.Between(1, 99)) + ", " +
                                  db_.Shared.SharedTitle(AnyPlace()));
        if (random_.Percent(8))
            p.Texts[kPublicNote].Set("Known as \"" + firstName + " of the mill\".\r\nPapers kept in C:\\Archive\\" +
                                     IntText(birthYear) + ".");
        if (random_.Percent(3)) p.Texts[kPrivateNote].Set("Check the census of " + IntText(birthYear + 10) + ".");
        if (random_.Percent(2)) p.Texts[kUserText1].Set("Height " + IntText(random_.Between(150, 195)) + " cm");
        if (random_.Percent(1)) p.Texts[kYellowNote].Set("Uncertain parents");
        if (random_.Percent(5)) p.SharedNotes[0] = AnyNote();
        if (random_.Percent(3)) {
            const int pictures = random_.Between(1, 3);
            // Three pictures at most and steps of four per person keep the numbers apart: person
            // 10 has 5040 to 5042, person 11 starts at 5044.
            for (int i = 0; i < pictures; ++i) p.Refs.push_back(5000 + id * 4 + i);
            // The count is stored beside the list and has to match its length.
            p.SetInt(kPersonRefCount, pictures);
            p.SetInt(kPersonLastRefSeq, pictures);
        }
        if (random_.Percent(1) && !newcomerMen_.empty())
            p.SetInt(kPersonAdoptiveFather, newcomerMen_[random_.Below(static_cast<int>(newcomerMen_.size()))]);
        return p;
    }

    // An unmarried grown child of an earlier family, oldest first, born within ten years of
    // `nearYear` (0: any year) and not a sibling of `notSiblingOf`; 0 when there is none.
    int32_t TakeSingle(std::deque<Single>& singles, int nearYear, int32_t notSiblingOf) {
        while (!singles.empty() && singles.front().birthYear + kYoungestToMarry > kLastYear) singles.pop_front();
        // Looking at the first eight only keeps a call short however long the queue is. Those
        // passed over stay in it for a later family.
        for (size_t i = 0; i < singles.size() && i < 8; ++i) {
            // A copy, because the erase below would invalidate a reference into the queue.
            const Single single = singles[i];
            if (nearYear && std::abs(single.birthYear - nearYear) > 10) continue;
            const int32_t parents = db_.Person(single.person)->ParentFamily();
            // Without the test for 0, two persons who both lack a parent family would pass as
            // siblings.
            if (notSiblingOf && parents != 0 && parents == db_.Person(notSiblingOf)->ParentFamily()) continue;
            singles.erase(singles.begin() + static_cast<std::ptrdiff_t>(i));
            return single.person;
        }
        return 0;
    }

    // A spouse married in from outside the database, about as old as `nearYear`.
    int32_t NewcomerSpouse(bool male, int nearYear) {
        tperson& p = NewPerson(male, random_.Pick(kLastNames), nearYear + random_.Between(-5, 5));
        // Added only after NewPerson has returned, so a newcomer cannot be drawn as his own
        // adoptive father.
        if (male) newcomerMen_.push_back(p.ID());
        return p.ID();
    }

    // Reads the year back from the stored date text; 0 means that the event has no date, as with
    // the death of a living person.
    int YearOfEvent(int32_t person, PersonEvent event) { return YearOf(db_.Person(person)->EventDate(event).String()); }

    // One call may add nobody, when two singles marry and stay childless. It then uses up two of
    // them, so the loop in Run still comes to an end.
    void MakeFamily() {
        // In about 15 of 100 cases the queue is passed over, so new blood comes in even while
        // singles are waiting.
        int32_t husband = random_.Percent(85) ? TakeSingle(singleMen_, 0, 0) : 0;
        int32_t wife =
            random_.Percent(85) ? TakeSingle(singleWomen_, husband ? YearOfEvent(husband, kBirth) : 0, husband) : 0;
        if (!husband && !wife) {
            // Founders are born from 1700 to 1759.
            husband = NewcomerSpouse(true, kFirstYear + random_.Below(60));
            // The wife would be one person too many, so the man stays unmarried. Below, at most
            // one newcomer is missing, and Run calls only while there is room for one.
            if (created_ == target_) return;
        }
        if (!husband) husband = NewcomerSpouse(true, YearOfEvent(wife, kBirth));
        if (!wife) wife = NewcomerSpouse(false, YearOfEvent(husband, kBirth));
        // Counts from the younger of the two, so that both are at least 20: births in 1800 and
        // 1806 give a marriage from 1826 to 1836.
        const int marriageYear =
            std::max(YearOfEvent(husband, kBirth), YearOfEvent(wife, kBirth)) + random_.Between(kYoungestToMarry, 30);
        const int lastChildYear = Marry(husband, wife, marriageYear);

        // A few widowers marry again.
        if (!random_.Percent(4) || created_ == target_) return;
        // Counted from the last birth, so the first wife's new death year cannot fall before a
        // child of hers is born. A last child in 1850 makes him a widower between 1851 and 1854.
        const int widowedYear = lastChildYear + random_.Between(1, 4);
        const int secondMarriageYear = widowedYear + random_.Between(1, 2);
        const int husbandDied = YearOfEvent(husband, kDeath);
        // The husband must outlive the second marriage by more than two years; a death year of 0
        // means he is living and passes.
        if (secondMarriageYear >= kLastYear || (husbandDied != 0 && husbandDied <= secondMarriageYear + 2)) return;
        tperson& first = *db_.Person(wife);
        // The old burial belongs to the death date that is now replaced, so it has to go. No new
        // one is drawn.
        first.Events[kBurial] = {};
        SetEvents(first.Events[kDeath], nullptr, widowedYear);
        // She may have been created as living, which no longer fits the death just entered.
        first.SetInt(kPersonLiving, 0);
        Marry(husband, NewcomerSpouse(false, YearOfEvent(husband, kBirth) + 10), secondMarriageYear);
    }

    // A family with its children; answers the year of the last child's birth (the marriage year without children).
    int Marry(int32_t husband, int32_t wife, int year) {
        // Appended directly: the generated list has no empty slot for CreateFamily to look for.
        const int32_t id = db_.Families.Append(std::make_unique<tfamily>());
        tfamily& family = *db_.Family(id);
        family.Ints[kFamilyID] = id;
        // The family's number has to be set before this, because SetHusband and SetWife enter it
        // in the persons.
        SetHusband(db_, family, *db_.Person(husband));
        SetWife(db_, family, *db_.Person(wife));
        SetEvents(family.Events[kMarriage], nullptr, year);
        if (random_.Percent(10)) SetEvents(family.Events[kPreMarriage], nullptr, year - 1);
        if (random_.Percent(3)) {
            family.EndDate.Set(
                DateToText(random_.Between(1, 28), random_.Between(1, 12), year + random_.Between(2, 15)));
            family.Ints[kEndStatus] = 1;
        }
        if (random_.Percent(10)) family.Ints[kStartStatus] = random_.Between(1, 4);
        if (random_.Percent(5)) family.Texts[kFamilyNote].Set("Married in the village church.");
        if (random_.Percent(1)) family.Texts[kFamilyPrivateNote].Set("Banns read three times.");
        if (random_.Percent(2)) family.SharedNotes[0] = AnyNote();
        if (random_.Percent(1)) {
            family.Refs.push_back(90000 + family.ID());
            family.Ints[kFamilyRefCount] = 1;
        }

        std::vector<int> childYears;
        // Ten at most, well below the 35 child slots, so AddChild does not refuse for lack of
        // room.
        const int children = random_.Percent(10) ? random_.Between(5, 10) : random_.Between(0, 4);
        // A wife born in 1780 has her last possible child in 1824. The second limit keeps births
        // at 2019 or earlier.
        const int lastPossible = std::min(YearOfEvent(wife, kBirth) + kOldestToHaveChildren, kLastYear - 1);
        // The years rise by at least one each time, so no two children of a family share a birth
        // year.
        for (int i = 0, y = year + random_.Between(0, 2); i < children && y <= lastPossible;
             ++i, y += random_.Between(1, 3))
            childYears.push_back(y);
        // Taken before the shuffle, while the last entry is still the latest year.
        const int lastChildYear = childYears.empty() ? year : childYears.back();
        // Children are entered in any order; AddChild keeps them ordered by birth.
        for (size_t i = childYears.size(); i > 1; --i)
            std::swap(childYears[i - 1], childYears[random_.Below(static_cast<int>(i))]);
        const std::string lastName(db_.Person(husband)->LastName());
        for (int childYear : childYears) {
            // Years left over are dropped here. The answer may then name a child who was not
            // entered, but MakeFamily stops at the same target before using it.
            if (created_ == target_) break;
            const bool male = random_.Percent(50);
            tperson& child = NewPerson(male, lastName, childYear);
            // Also sets the parent family, which TakeSingle needs later to keep siblings from
            // marrying.
            AddChild(db_, family, child);
            (male ? singleMen_ : singleWomen_).push_back({child.ID(), childYear});
        }
        return lastChildYear;
    }

    Database& db_;
    const int32_t target_;
    Random random_;
    // Persons made so far, without the empty slots NewPerson puts between them.
    int32_t created_ = 0;
    std::vector<int32_t> places_, sources_, notes_;
    std::vector<int32_t> newcomerMen_;
    std::deque<Single> singleMen_, singleWomen_;
};

}  // namespace

// The database is emptied first, since the generator expects to number all records itself. A
// negative number of persons counts as 0 and gives shared records only.
void GenerateDatabase(Database& db, int32_t persons, uint32_t seed) {
    NewDatabase(db);
    Generator(db, std::max(persons, 0), seed).Run();
}

}  // namespace kinreed
