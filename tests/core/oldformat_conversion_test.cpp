// The picture conversion of databases of version 4444 and of the oldest format.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/profile.h"
#include "data/database.h"
#include "data/oldconversion.h"
#include "data/oldrecordstream.h"
#include "oldformat_fixture.h"
#include "temp_folder.h"

namespace kinreed {
namespace {

namespace fs = std::filesystem;
using test::OldFamily;
using test::OldFileWriter;
using test::OldPerson;
using test::OldPicture;

// The flag that AutoOpenFlag() reads back. The tests switch it on so that they can see a
// conversion switch it off.
constexpr int kAutoOpenOption = 3;

// Runs the conversion as the dialog's OK does, with a picture library that numbers the
// bitmaps it gets from 101 on and can do nothing with other files.
class ConvertingUI : public test::RecordingUI {
public:
    void ConvertOldDatabase(const std::string& oldName, const std::string& newName,
                            const OldDatabaseConversion& convert) override {
        names.emplace_back(oldName, newName);
        // The number returned for a picture becomes a reference of its record, and 0 says that the
        // library did not take it. lastNumber is raised before it is returned, so the first bitmap
        // gets 101, and a refused file uses up no number.
        dropped = convert([this](const PictureToConvert& wanted) {
            offered.push_back(wanted);
            return wanted.Bitmap ? ++lastNumber : 0;
        });
    }

    std::vector<std::pair<std::string, std::string>> names;
    std::vector<PictureToConvert> offered;
    int32_t lastNumber = 100;
    // Stays at -1 until a conversion has run, since a count of dropped pictures cannot be
    // negative.
    int dropped = -1;
};

class OldFormatConversion : public test::OldFormatTest {
protected:
    void SetUp() override {
        // The base class goes first: it saves the profile that TearDown puts back, so the flag set
        // below does not leak into other tests.
        OldFormatTest::SetUp();
        // Pictures are looked up in a folder named like the database without its extension, here
        // Family for Family.ge5.
        fs::create_directories(folder.File("Family"));
        fs::create_directories(folder.File("elsewhere"));
        // X.BMP is on the disk, so the pictures of kinds 2 and 12 that name it are not left out
        // for want of a file. MISSING.BMP is not written.
        for (const char* name : {"Family/ANNA.BMP", "Family/X.BMP", "Family/ANNA.OLE", "Family/WEDDING.BMP", "elsewhere/CARL.BMP"})
            folder.Write(name, "picture bytes");
        Profile().SetOptionFlag(kAutoOpenOption, true);
    }

    std::string PictureFile(const std::string& name) const { return folder.File("Family") + "/" + name; }

    // Anna died and has pictures of every kind; Carl lives on with an unusable one; the third slot is empty.
    static std::vector<OldPerson> Persons() {
        OldPerson anna;
        anna.Id = 1;
        // Anna is stored as living in spite of her death date, and Carl as not living without one,
        // so a flag worked out from the date can be told from one that was merely copied.
        anna.Living = 1;
        anna.Events.resize(6);
        anna.Events[kBirth].Date = "1900-05-12";
        anna.Events[kDeath].Date = "1970-01-02";
        anna.Texts.assign(15, "");
        anna.Texts[kFirstName] = "Anna Berg";
        // The first letter of the data is the category and the rest the description. The explicit
        // length of 12 keeps the closing zero byte, which a string made from the plain literal
        // would lose; the description must come out without it.
        anna.Pictures = {
            {10, "ANNA.BMP", false, std::string("PAnna young\0", 12), ""},
            {2, "X.BMP", false, "", ""},
            {10, "MISSING.BMP", false, "P", ""},
            {5, "ANNA.OLE", false, "D", ""},
            {13, "", false, "", ""},
        };
        OldPerson carl = anna;
        carl.Id = 2;
        carl.Living = 0;
        carl.Events[kDeath].Date = "";
        carl.Texts[kFirstName] = "Carl";
        carl.Pictures = {{12, "X.BMP", false, "", ""}};
        OldPerson empty = carl;
        empty.Id = 0;
        // This picture would be usable in a real record; in an empty slot it must be neither
        // offered nor counted as dropped.
        empty.Pictures = {{10, "ANNA.BMP", false, "", ""}};
        return {anna, carl, empty};
    }

    // Anna's kind-13 picture names its file by a full path.
    std::vector<OldPerson> PersonsWithFullPath() const {
        std::vector<OldPerson> persons = Persons();
        // The path of the temporary folder is known only at run time, so the static list cannot
        // hold it.
        persons[0].Pictures[4].FullPath = folder.File("elsewhere/CARL.BMP");
        return persons;
    }

    static std::vector<OldFamily> Families() {
        OldFamily family;
        family.Id = 1;
        family.Husband = 2;
        family.Wife = 1;
        family.Pictures = {{11, "WEDDING.BMP", true, "F", ""}};
        return {family};
    }

    // The file in the temporary folder, opened as the program opens a database.
    void Open(OldLayout layout, const std::string& name) {
        folder.Write(name, OldFileWriter(layout).File(PersonsWithFullPath(), Families()));
        // OpenDatabase takes the file from this name and leaves the .ge6 name in its place, so it
        // has to be set again before each old file.
        db.CurrentFileName = folder.File(name);
        OpenDatabase(db);
        ASSERT_EQ(db.Persons.Count(), 3);
    }

    test::TempFolder folder;
    ConvertingUI converting;
};

TEST_F(OldFormatConversion, PicturesOnDiskGoToTheLibraryAndTheirNumbersBecomeTheReferences) {
    const struct {
        OldLayout layout;
        const char* fullName;  // the oldest format splits the name text, 4444 keeps it as first name
        bool familyPictures;
    } cases[] = {{OldLayout::Version4444, "Anna Berg ", true}, {OldLayout::Oldest, "Anna Berg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        // Both layouts use the same converting object. Without the reset the second pass would
        // find the first pass's pictures in the list and number its own from 104.
        converting.offered.clear();
        converting.lastNumber = 100;
        Open(c.layout, "Family.ge5");

        ASSERT_EQ(converting.offered.size(), c.familyPictures ? 4u : 3u);
        const PictureToConvert& young = converting.offered[0];
        EXPECT_EQ(young.File, PictureFile("ANNA.BMP"));
        EXPECT_TRUE(young.Bitmap);
        EXPECT_EQ(young.Category, 'P');
        EXPECT_EQ(young.Description, "Anna young");
        // The year is that of Anna's birth, 1900-05-12. The wedding further down belongs to a
        // family without a marriage date and gets 0.
        EXPECT_EQ(young.Year, 1900);
        const PictureToConvert& object = converting.offered[1];
        EXPECT_EQ(object.File, PictureFile("ANNA.OLE"));
        EXPECT_FALSE(object.Bitmap);
        EXPECT_EQ(object.Category, 'D');
        // A picture without a description takes the person's name: first name, a space, last name.
        // Version 4444 keeps "Anna Berg" as first name beside an empty last name, hence the space
        // at the end of the expected text.
        EXPECT_EQ(object.Description, c.fullName);
        const PictureToConvert& elsewhere = converting.offered[2];
        EXPECT_EQ(elsewhere.File, folder.File("elsewhere/CARL.BMP"));
        EXPECT_TRUE(elsewhere.Bitmap);
        EXPECT_EQ(elsewhere.Category, 0);
        EXPECT_EQ(elsewhere.Description, c.fullName);

        // ANNA.BMP became 101 and the full-path picture 102; ANNA.OLE was answered with 0 and
        // leaves no gap.
        EXPECT_EQ(db.Person(1)->Refs, (std::vector<int32_t>{101, 102}));
        EXPECT_EQ(db.Person(1)->Ints[kPersonRefCount], 2);
        EXPECT_TRUE(db.Person(2)->Refs.empty());
        EXPECT_TRUE(db.Person(3)->Refs.empty());
        if (c.familyPictures) {
            const PictureToConvert& wedding = converting.offered[3];
            EXPECT_EQ(wedding.File, PictureFile("WEDDING.BMP"));
            EXPECT_EQ(wedding.Category, 'F');
            EXPECT_EQ(wedding.Description, "Family");
            EXPECT_EQ(wedding.Year, 0);
            EXPECT_EQ(db.Family(1)->Refs, std::vector<int32_t>{103});
            EXPECT_EQ(db.Family(1)->Ints[kFamilyRefCount], 1);
        }
        // Kinds 2 and 12, the missing file and the object file that the library could not take.
        EXPECT_EQ(converting.dropped, 4);
    }
}

TEST_F(OldFormatConversion, LivingFollowsTheDeathDateAndTheDatabaseAsksToBeSavedAsGe6) {
    Open(OldLayout::Version4444, "Family.ge5");

    EXPECT_EQ(converting.names, (std::vector<std::pair<std::string, std::string>>{
                                    {folder.File("Family.ge5"), folder.File("Family.ge6")}}));
    EXPECT_FALSE(db.Person(1)->Living());
    EXPECT_TRUE(db.Person(2)->Living());
    EXPECT_EQ(db.Person(3)->Ints[kPersonLiving], 0);  // an empty slot is left alone
    EXPECT_TRUE(db.Modified);
    EXPECT_FALSE(Profile().AutoOpenFlag());
    EXPECT_EQ(db.CurrentFileName, folder.File("Family.ge6"));

    // Saving goes to the new name, so the old file must still hold the same bytes afterwards.
    const std::string old = folder.Read("Family.ge5");
    ASSERT_TRUE(SaveDatabase(db));
    EXPECT_EQ(folder.Read("Family.ge5"), old);
    Database saved;
    saved.CurrentFileName = folder.File("Family.ge6");
    // Emptied so that the check below shows that the saved file is not offered for conversion a
    // second time.
    converting.names.clear();
    OpenDatabase(saved);
    ASSERT_EQ(saved.Persons.Count(), 3);
    EXPECT_TRUE(converting.names.empty());
    EXPECT_EQ(saved.Person(1)->Refs, (std::vector<int32_t>{101, 102}));
    EXPECT_TRUE(saved.Person(2)->Living());
}

TEST_F(OldFormatConversion, OnlyLayoutsWithEmbeddedPicturesAreConverted) {
    const struct {
        OldLayout layout;
        const char* name;
        // Version 5555 stores picture numbers instead of pictures, so nothing is handed to the
        // dialog: its living flags stay as stored and the auto-open flag stays on. It is still
        // marked as modified and renamed to .ge6 like the others.
        bool converted;
    } cases[] = {
        {OldLayout::Version5555, "Five.ge5", false},
        {OldLayout::Version4444, "Four.ge5", true},
        {OldLayout::Oldest, "Oldest.gen", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        converting.names.clear();
        // A conversion switches the flag off, so it is switched on again for each file.
        Profile().SetOptionFlag(kAutoOpenOption, true);
        Open(c.layout, c.name);
        EXPECT_EQ(converting.names.size(), c.converted ? 1u : 0u);
        EXPECT_EQ(db.Person(2)->Living(), c.converted);  // stored as not living
        EXPECT_EQ(Profile().AutoOpenFlag(), !c.converted);
        EXPECT_TRUE(db.Modified);
        EXPECT_EQ(fs::path(db.CurrentFileName).extension(), ".ge6");
    }
}

// Without a dialog the records are converted all the same and the user hears what was left out.
class WithoutDialog : public test::OldFormatTest {};

TEST_F(WithoutDialog, PicturesAreDroppedWithAMessage) {
    OldPerson anna;
    anna.Id = 1;
    anna.Texts = {"Anna"};
    // Pictures of both kinds, 10 and 2, count as left out, which gives the 2 in the message.
    anna.Pictures = {{10, "ANNA.BMP", false, "P", ""}, {2, "", false, "", ""}};
    OldPerson carl = anna;
    carl.Id = 2;
    carl.Pictures.clear();

    const struct {
        const char* what;
        std::vector<OldPerson> persons;
        std::vector<std::string> messages;
    } cases[] = {
        {"two pictures", {anna, carl},
         {"Information: 2 picture(s) stored inside the old database were left out: only the program's window "
          "can move them into the picture library."}},
        {"no pictures", {carl}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        Load(OldFileWriter(OldLayout::Version4444).File(c.persons, {}));
        EXPECT_EQ(ui.messages, c.messages);
        // Slot 1 holds Anna in the first case and Carl in the second. Neither has a death date, so
        // both count as living.
        EXPECT_TRUE(db.Person(1)->Refs.empty());
        EXPECT_TRUE(db.Person(1)->Living());
        EXPECT_TRUE(db.Modified);
    }
}

}  // namespace
}  // namespace kinreed
