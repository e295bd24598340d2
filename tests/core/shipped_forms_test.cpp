// The forms the program ships with, printed for the demonstration family as a new user
// would print them: every spouse, child and parent of the person shows, on paper.
#include <memory>
#include <set>

#include "data/familyops.h"
#include "designer/formfile.h"
#include "exchange/gedcomimport.h"
#include "report_fixture.h"
#include "reports/ownfamilies.h"

namespace kinreed::test {
namespace {

// Prints whole form files against the imported demonstration family. The base fixture holds the
// database and the print job; Printed puts a form and persons into that job, runs it and hands
// back the drawn texts, which the tests compare with names taken from the same database.
class ShippedFormTest : public KindReportTest {
protected:
    ShippedFormTest() {
        ImportGedcomFile(db, KINREED_SOURCE_DIR "/demo/demo-family.ged");
        job.Kind = 11;
    }

    // The texts of every page printed with the form for the persons.
    std::multiset<std::string> Printed(const std::string& file, std::initializer_list<int32_t> persons) {
        auto form = std::make_shared<FormDocument>();
        const FormOutcome loaded = LoadFormFile(std::string(KINREED_PROGRAM_DIR) + "/" + file, *form);
        // An ASSERT cannot stand here, because it returns without a value and this function
        // returns a set. A form that fails to load is therefore reported with its message and the
        // run goes on.
        EXPECT_TRUE(loaded.ok) << loaded.message;
        job.Form = form;
        // The job outlives the call, so persons left from an earlier call would be printed again
        // with the new ones.
        job.Items.clear();
        for (int32_t number : persons) job.Items.push_back({"", db.Person(number), 0});
        Run();
        // A multiset keeps repeated texts, so a test can tell a name printed once from one printed
        // twice.
        std::multiset<std::string> texts;
        for (int32_t page = 1; page <= PagesBuilt(); ++page)
            for (const DrawnText& text : Page(page).texts) {
                // Each text must carry a clip that is either empty or ends at 2500 or higher up
                // the page: a bottom of 2500 passes, 2501 fails. The failing text is named in the
                // message.
                EXPECT_TRUE(text.clip && (text.clip->IsEmpty() || text.clip->bottom <= 2500)) << text.text;
                texts.insert(text.text);
            }
        return texts;
    }
};

TEST_F(ShippedFormTest, ThePersonSheetShowsThePersonTheSpousesAndTheChildren) {
    // The constructor does not look at the import's result. Stopping here keeps a family that did
    // not load from reaching the dereference of person 1.
    ASSERT_GT(db.PersonsInUse(), 50);
    const tperson& anders = *db.Person(1);
    const std::multiset<std::string> texts = Printed("PERSON.KRF", {1});
    EXPECT_TRUE(texts.contains(FullName(anders)));
    EXPECT_TRUE(texts.contains(PersonFieldText(db, anders, 2, false)));
    const std::vector<const tfamily*> marriages = OwnFamilies(db, anders);
    // With a single marriage the loop below would not show that the form goes on to a second
    // spouse and that spouse's children.
    ASSERT_GE(marriages.size(), 2u);
    for (const tfamily* family : marriages) {
        EXPECT_TRUE(texts.contains(FullName(*PartnerOf(db, *family, anders))));
        for (const tperson* child : ChildrenOf(db, *family)) EXPECT_TRUE(texts.contains(FullName(*child))) << FullName(*child);
    }
    EXPECT_EQ(PagesBuilt(), 1);
}

TEST_F(ShippedFormTest, TheFamilySheetListsEveryChildOnceUnderItsMarriage) {
    const tperson& anders = *db.Person(1);
    const std::multiset<std::string> texts = Printed("FAMILY.KRF", {1});
    for (const tfamily* family : OwnFamilies(db, anders)) {
        // The whole text must equal the name, and exactly once: 0 means left out, 2 means
        // repeated. Two people on the sheet with the same full name would also count 2, so the
        // demonstration family must keep these names distinct.
        EXPECT_EQ(texts.count(FullName(*PartnerOf(db, *family, anders))), 1u);
        for (const tperson* child : ChildrenOf(db, *family)) EXPECT_EQ(texts.count(FullName(*child)), 1u) << FullName(*child);
    }
}

TEST_F(ShippedFormTest, TheAncestorCardShowsTheParentsAndGrandparents) {
    // The youngest generation's first person with four grandparents known.
    for (int32_t n = db.Persons.Count(); n >= 1; --n) {
        const tperson& person = *db.Person(n);
        const tfamily* parents = db.Family(person.ParentFamily());
        // Both parents are dereferenced below, so a person with only one of them on record is
        // passed over.
        if (!parents || !db.Person(parents->Husband()) || !db.Person(parents->Wife())) continue;
        const tperson& father = *db.Person(parents->Husband());
        if (!db.Family(father.ParentFamily())) continue;
        const std::multiset<std::string> texts = Printed("ANCESTOR.KRF", {n});
        EXPECT_TRUE(texts.contains(FullName(person)));
        EXPECT_TRUE(texts.contains(FullName(father)));
        EXPECT_TRUE(texts.contains(FullName(*db.Person(parents->Wife()))));
        EXPECT_TRUE(texts.contains(FullName(*db.Person(db.Family(father.ParentFamily())->Husband()))));
        // The first person who qualifies settles the test, so the failure below is reached only
        // when the walk finds nobody.
        return;
    }
    FAIL() << "the demonstration family has no one with a known grandfather";
}

}  // namespace
}  // namespace kinreed::test
