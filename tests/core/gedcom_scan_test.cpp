// Before an import: which tags of a file no rule and no mapping takes, and the user fields
// pointed at a tag by name, so that a scan followed by a mapping loses nothing unseen.
#include <gtest/gtest.h>

#include <string>

#include "app/profile.h"
#include "data/database.h"
#include "data/person.h"
#include "exchange/gedcomimport.h"
#include "exchange/gedcommapping.h"
#include "temp_folder.h"

namespace kinreed {
namespace {

const std::string kRoyalFamilies = KINREED_TESTDATA_DIR "/gedcom/royal92.ged";

// The scan takes its mapping from a profile, so every test stores one in a fresh profile here;
// passing {} means no user field is pointed at a tag.
tprofile WithMapping(const GedcomMapping& mapping) {
    tprofile words;
    StoreMappingInProfile(mapping, words);
    return words;
}

TEST(GedcomScan, CountsTheTopmostRejectedTagsOnly) {
    test::TempFolder folder;
    folder.Write("small.ged",
                 "0 HEAD\r\n1 CHAR ANSI\r\n"
                 "0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n1 TITL Queen\r\n2 DATE 1900\r\n"
                 "0 @I2@ INDI\r\n1 NAME Bo /Lee/\r\n1 TITL King\r\n1 _UID 12\r\n"
                 "0 @R1@ REPO\r\n1 NAME Archive\r\n0 TRLR\r\n");
    const GedcomImportResult scan = ScanGedcomFile(folder.File("small.ged"), WithMapping({}));
    ASSERT_EQ(scan.status, GedcomImportResult::Status::Imported);
    // The DATE below a rejected TITL and the NAME below REPO go with their parents.
    EXPECT_EQ(scan.rejectedTags, (std::map<std::string, int64_t>{{"REPO", 1}, {"TITL", 2}, {"_UID", 1}}));
    // The total counts lines, children included: REPO with its NAME, the first TITL with its DATE,
    // the second TITL and _UID make 6, while the counts in the map add up to 4.
    EXPECT_EQ(scan.rejected, 6);

    GedcomMapping titles;
    ASSERT_TRUE(MapUserField(titles, "usertext2", "TITL"));
    EXPECT_EQ(ScanGedcomFile(folder.File("small.ged"), WithMapping(titles)).rejectedTags.count("TITL"), 0u);
}

TEST(GedcomScan, TheRoyalFamiliesLoseTheirTitlesUnlessTheyAreMapped) {
    const GedcomImportResult scan = ScanGedcomFile(kRoyalFamilies, WithMapping({}));
    ASSERT_EQ(scan.status, GedcomImportResult::Status::Imported);
    EXPECT_EQ(scan.rejectedTags.at("TITL"), 1398);

    GedcomMapping mapping;
    ASSERT_TRUE(MapUserField(mapping, "usertext1", "TITL"));
    const tprofile words = WithMapping(mapping);
    Database db;
    GedcomImportOptions options;
    // The options hold only a pointer, so the profile must outlive the import; that is why it is a
    // named local and not a temporary.
    options.mapping = &words;
    const GedcomImportResult imported = ImportGedcomFile(db, kRoyalFamilies, options);
    EXPECT_EQ(imported.rejectedTags.count("TITL"), 0u);
    int titled = 0;
    // Each person adds 0 or 1 however many titles the file gives them, so the floor of 1000 lies
    // below the 1398 tags counted by the scan.
    for (const auto& person : db.Persons) titled += !person->Text(kUserText1).empty();
    EXPECT_GT(titled, 1000);
}

TEST(GedcomScan, AFileThatIsNotGedcomIsSaidSo) {
    test::TempFolder folder;
    folder.Write("notes.txt", "shopping list\r\n");
    EXPECT_EQ(ScanGedcomFile(folder.File("notes.txt"), WithMapping({})).status,
              GedcomImportResult::Status::NotGedcom);
    // This name is never written to the folder, which keeps a file that cannot be opened apart
    // from one that opens but holds no GEDCOM.
    EXPECT_EQ(ScanGedcomFile(folder.File("missing.ged"), WithMapping({})).status,
              GedcomImportResult::Status::CannotOpen);
}

TEST(GedcomMapUserField, TakesOnlyTheTagsAFieldCanTravelUnder) {
    // Whether a tag is taken depends on the field too: TITL suits usertext1 but neither usertext4
    // nor userevent1, and CONF is refused for a text field yet accepted for userevent1 below. An
    // empty tag or field name is refused.
    const struct {
        const char* field;
        const char* tag;
        bool taken;
    } cases[] = {
        {"usertext1", "TITL", true},   {"usertext3", "EDUC", true},  {"userevent2", "IMMI", true},
        {"engagement", "MARB", true},  {"usertext4", "TITL", false}, {"usertext1", "CONF", false},
        {"userevent1", "TITL", false}, {"engagement", "", false},    {"", "TITL", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.tag);
        GedcomMapping mapping;
        EXPECT_EQ(MapUserField(mapping, c.field, c.tag), c.taken);
        // A refused call must leave the mapping as it was, here still equal to a default one.
        if (!c.taken) {
            EXPECT_EQ(mapping, GedcomMapping{});
        }
    }
    GedcomMapping mapping;
    ASSERT_TRUE(MapUserField(mapping, "usertext3", "TITL"));
    ASSERT_TRUE(MapUserField(mapping, "userevent1", "CONF"));
    // Field names count from 1 and the arrays from 0, so usertext3 is found at index 2. The second
    // call must also keep what the first one stored.
    EXPECT_EQ(UserTextTag(mapping.userTexts[2]), "TITL");
    EXPECT_EQ(UserEventTag(mapping.userEvents[0]), "CONF");
}

}  // namespace
}  // namespace kinreed
