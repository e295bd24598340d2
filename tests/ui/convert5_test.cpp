// The conversion dialog of databases that kept their pictures inside the file.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/oldformat_writer.h"
#include "../core/temp_folder.h"
#include "app/convert5.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "data/oldconversion.h"
#include "entry/picturelibrary.h"
#include "modal.h"
#include "test_ui.h"

namespace kinreed {
namespace {

namespace fs = std::filesystem;

// The program's interface, except that Stop is remembered instead of ending the test run.
class StoppableUI : public test::TestUserInterface {
public:
    // Stays 0 unless Stop is chosen, so a test can tell both that the end was asked for and how
    // often.
    int stops = 0;

protected:
    // Because this returns, the code behind Stop goes on running and the test can inspect the
    // database afterwards.
    void EndProgramWithoutSaving() override { ++stops; }
};

class Convert5Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The profile is shared by the whole test run, so it is copied before anything changes and
        // put back in TearDown.
        savedProfile_ = Profile();
        SetLanguageTexts({{196, "Written by an older version."},
                          {197, "Old database:"},
                          {198, "New database:"},
                          {199, "Convert old database"},
                          {200, "Click OK or Stop."},
                          {201, "&OK"},
                          {202, "&Stop"},
                          {832, "Family"}});
        ASSERT_TRUE(library.isValid());
        // Set before the library is loaded, so that the pictures go to this test's temporary
        // folder.
        qputenv("XPICT_FOLDER", library.path().toLocal8Bit());
        ASSERT_TRUE(LoadPictureLibrary(KINREED_PROGRAM_DIR "/"));
    }
    void TearDown() override {
        // Later tests get no library unless they load one.
        LoadPictureLibrary(folder.Dir());
        qunsetenv("XPICT_FOLDER");
        SetLanguageTexts({});
        Profile() = savedProfile_;
    }

    void WritePicture(const std::string& name, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(QString::fromStdString(folder.File("Family/" + name)), "BMP"));
    }

    // Anna died and has a bitmap, a damaged bitmap and an object file; Carl lives on; the
    // family has a bitmap of its own.
    void WriteOldDatabase() const {
        // The pictures lie in a folder named like the database, next to it: Family beside
        // Family.ge5. It must exist before WritePicture is called, which does not create it.
        fs::create_directories(folder.File("Family"));
        // The two bitmaps differ in size so that the sizes read back from the library show which
        // one is which.
        WritePicture("ANNA.BMP", 40, 30);
        WritePicture("WEDDING.BMP", 20, 50);
        // It has the name of a bitmap but no image data, which makes it the damaged one.
        folder.Write("Family/BROKEN.BMP", "no picture at all");
        folder.Write("Family/ANNA.OLE", "an embedded object");

        test::OldPerson anna;
        anna.Id = 1;
        // The events are reached by position, so the list needs its room before birth and death
        // are filled in.
        anna.Events.resize(6);
        anna.Events[kBirth].Date = "1900-05-12";
        anna.Events[kDeath].Date = "1970-01-02";
        anna.Texts = {"Anna"};
        // The first character is the category and the text runs from there to the zero. The length
        // 12 counts P, the ten characters of "Anna young" and the zero, which a plain literal
        // would lose.
        anna.Pictures = {{10, "ANNA.BMP", false, std::string("PAnna young\0", 12), ""},
                         {10, "BROKEN.BMP", false, "P", ""},
                         {5, "ANNA.OLE", false, "D", ""}};
        test::OldPerson carl;
        carl.Id = 2;
        carl.Texts = {"Carl"};
        test::OldFamily family;
        family.Id = 1;
        // These are record numbers: the husband is Carl, number 2, and the wife is Anna, number 1.
        family.Husband = 2;
        family.Wife = 1;
        // This description has a category letter but no text; the conversion is expected to supply
        // "Family" for it.
        family.Pictures = {{11, "WEDDING.BMP", true, "F", ""}};
        folder.Write("Family.ge5", test::OldFileWriter(OldLayout::Version4444).File({anna, carl}, {family}));
    }

    // Opening the old file brings up the conversion dialog and waits for it, so Click has to be
    // called first. The count is checked before the tests ask for persons 1 and 2.
    void OpenOldDatabase() {
        WriteOldDatabase();
        db.CurrentFileName = folder.File("Family.ge5");
        OpenDatabase(db);
        ASSERT_EQ(db.Persons.Count(), 2);
    }

    // Clicks a button of the conversion dialog once it is open.
    static void Click(TLangButton* Tconvert5_f::*button) {
        test::WhenModalOpens([button](QWidget* window) {
            auto* dialog = dynamic_cast<Tconvert5_f*>(window);
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->*button, Qt::LeftButton);
        });
    }

    // Operation 6 of the library on a picture number.
    static PictureBlock Described(int32_t number) {
        // The parameter block is shared with the library: the number goes in, and the call fills
        // in the rest. It is returned as a copy, so a later call cannot change a result that a
        // test still holds.
        PictureBlock& block = PictureParameters();
        block.Number = number;
        EXPECT_EQ(CallPictureLibrary(6), 1) << number;
        return block;
    }

    test::TempFolder folder;
    Database db;
    StoppableUI ui;
    QTemporaryDir library;

private:
    tprofile savedProfile_;
};

TEST_F(Convert5Test, ShowsItsTextsAndBothFileNames) {
    // No button is clicked here, so the converter is a dummy that just satisfies the constructor.
    Tconvert5_f dialog(nullptr, "/data/Family.gen", "/data/Family.ge6", [](const PictureConverter&) { return 0; });

    EXPECT_EQ(dialog.windowTitle(), "Convert old database");
    EXPECT_EQ(dialog.okbut->text(), "&OK");
    EXPECT_EQ(dialog.stopbut->text(), "&Stop");
    EXPECT_EQ(dialog.oldname->text(), "/data/Family.gen");
    EXPECT_EQ(dialog.newname->text(), "/data/Family.ge6");
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const char* text : {"Written by an older version.", "Old database:", "New database:", "Click OK or Stop."})
        EXPECT_TRUE(texts.contains(text)) << text;
}

TEST_F(Convert5Test, OnlyItsButtonsCloseIt) {
    int conversions = 0;
    Tconvert5_f dialog(nullptr, "a", "b", [&](const PictureConverter&) {
        ++conversions;
        return 0;
    });
    dialog.show();
    // Neither Escape nor a close request may end the dialog, since the caller needs a clear choice
    // between converting and stopping.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.stopbut, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Stopping has its own result code, and the count shows that the converter was not called on
    // the way.
    EXPECT_EQ(dialog.result(), Tconvert5_f::Stopped);
    EXPECT_EQ(conversions, 0);
}

TEST_F(Convert5Test, OkMovesTheReadableBitmapsIntoTheLibrary) {
    Click(&Tconvert5_f::okbut);
    OpenOldDatabase();

    EXPECT_EQ(ui.stops, 0);
    EXPECT_TRUE(ui.messages.empty());  // the damaged bitmap and the object file are skipped silently
    // Anna had three pictures in the old file, and one reference is left: the broken bitmap and
    // the object file get none.
    ASSERT_EQ(db.Person(1)->Refs.size(), 1u);
    const PictureBlock anna = Described(db.Person(1)->Refs[0]);
    EXPECT_EQ(BlockText(anna), "Anna young");
    EXPECT_EQ(BlockCategory(anna), 'P');
    EXPECT_EQ(anna.Width, 40);
    EXPECT_EQ(anna.Height, 30);
    ASSERT_EQ(db.Family(1)->Refs.size(), 1u);
    const PictureBlock wedding = Described(db.Family(1)->Refs[0]);
    EXPECT_EQ(BlockText(wedding), "Family");
    EXPECT_EQ(BlockCategory(wedding), 'F');
    EXPECT_EQ(wedding.Height, 50);
    // Each bitmap gets its own number in the library, whether it belongs to a person or to a
    // family.
    EXPECT_NE(db.Family(1)->Refs[0], db.Person(1)->Refs[0]);

    EXPECT_FALSE(db.Person(1)->Living());
    // Carl has no death date and is marked as living by the conversion, while Anna's death in 1970
    // keeps her from it.
    EXPECT_TRUE(db.Person(2)->Living());
    // The database already carries the new name, but it counts as changed after the conversion.
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(db.CurrentFileName, folder.File("Family.ge6"));
    // The bitmap handed to the library is its copy to keep, not a file left in its folder.
    EXPECT_FALSE(fs::exists(fs::path(library.path().toStdString()) / "krtemp.bmp"));
}

TEST_F(Convert5Test, StopEndsTheProgramBeforeAnythingIsConverted) {
    Click(&Tconvert5_f::stopbut);
    OpenOldDatabase();

    EXPECT_EQ(ui.stops, 1);
    EXPECT_TRUE(db.Person(1)->Refs.empty());
    // The living mark is set by the conversion, so after Stop even Carl is without it.
    EXPECT_FALSE(db.Person(2)->Living());
}

}  // namespace
}  // namespace kinreed
