/*
 * Gives a test a shown and active person editor on a database and profile with known settings.
 * SetUp lets the base fixture prepare these first and then fixes the texts and settings; only
 * after that may Open be called. The comparison window tests build on the same fixture and put
 * their own texts and window in its place.
 */
#pragma once
// The person editor opened on the program's database as a user meets it: shown, active,
// the date format dd-mm-yyyy, no automatic save, messages and beeps remembered.
#include <QTest>
#include <memory>

#include "answering_ui.h"
#include "editing_fixture.h"
#include "entry/personedit.h"
#include "settings_folder.h"

namespace kinreed::test {

class EditorUserInterface : public AnsweringUserInterface {
public:
    // Counts instead of sounding, so a test can check whether and how often the program beeped.
    void Beep() override { ++beeps; }
    int beeps = 0;
};

class PersonEditTest : public EditingTest {
protected:
    static constexpr int kDateFormat = 2;  // dd-mm-yyyy

    void SetUp() override {
        EditingTest::SetUp();
        SetLanguageTexts({{39, "Please choose the person's sex before saving."},
                          {48, "Information"},
                          {94, "Do you really want to delete %s?"},
                          {126, "Person editor"},
                          {127, "Unnamed person (No. "},
                          {129, "Confirm deletion"},
                          {933, "This person has no name."},
                          {953, "Possible duplicate"},
                          {1600, "Places"},
                          {1601, "Sources"},
                          {1603, "Last changed: "},
                          {1604, "Notes"},
                          {1690, "This window is not available yet."}});
        Profile().SetDateFormat(kDateFormat);
        Profile().SetSettingWord(6, 0);  // no automatic save
        DB().SaveCounter = 0;
        DB().CurrentGridRow = 0;
    }

    // The caller owns the editor. Without a person the constructor gets null and `mode` decides
    // what is opened.
    std::unique_ptr<Tpersonedit> Open(int mode, tperson* person = nullptr) {
        auto editor = std::make_unique<Tpersonedit>(nullptr, DB(), person, mode);
        editor->show();
        editor->activateWindow();
        // Focus and key tests need an active window. EXPECT is used because ASSERT cannot leave a
        // function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return editor;
    }

    SettingsFolder settings;
    EditorUserInterface ui;
};

}  // namespace kinreed::test
