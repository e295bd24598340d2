// The raw record editor: the boxes of a person, a family and a shared record, writing
// them back as typed, and the numbers it refuses.
#include "entry/pedit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "../core/test_database.h"
#include "editing_fixture.h"
#include "test_ui.h"

namespace kinreed::test {
namespace {

// Anna becomes person 1, Carl person 2 and their marriage family 1; the tests type these numbers
// into the editor.
class RawEditorTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        anna = &NewPerson(DB(), "Anna", "Jensen", false);
        carl = &NewPerson(DB(), "Carl", "Olsen", true);
        NewFamily(DB(), carl, anna, {});
        // Cleared after the records are made, so that a set flag in a test can only come from the
        // editor.
        DB().Modified = false;
    }

    // Replaces the whole content of the box, where simulated keystrokes would add to the number
    // already shown.
    static void Enter(QLineEdit* box, const QString& text) { box->setText(text); }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    TestUserInterface ui;
    tperson* anna = nullptr;
    tperson* carl = nullptr;
};

TEST_F(RawEditorTest, ShowsAPersonsBlockAndNothingBeyondIt) {
    Tpedit_f editor(nullptr, DB());
    Enter(editor.personnumber, "2");
    Click(editor.personshow);

    EXPECT_EQ(editor.windowTitle(), "Carl Olsen");
    EXPECT_EQ(editor.personboxes[kPersonID]->text(), "2");
    // A person's own number can be read but not edited, unlike the number of a family.
    EXPECT_TRUE(editor.personboxes[kPersonID]->isReadOnly());
    EXPECT_EQ(editor.personboxes[kPersonSex]->text(), "1");
    EXPECT_EQ(editor.personboxes[kPersonFamilyCount]->text(), "1");
    // Carl's family count is 1, so his block ends with box 13. Box 14 lies past it and is both
    // empty and disabled.
    EXPECT_EQ(editor.personboxes[13]->text(), "1");
    EXPECT_TRUE(editor.personboxes[13]->isEnabled());
    EXPECT_EQ(editor.personboxes[14]->text(), "");
    EXPECT_FALSE(editor.personboxes[14]->isEnabled());
}

// The boxes are written in order and without undo: the mark comes before the faulty box and is
// kept, while the living flag comes after it and is not reached.
TEST_F(RawEditorTest, WritingStopsAtTheFirstBoxWithoutAWholeNumber) {
    Tpedit_f editor(nullptr, DB());
    Enter(editor.personnumber, "1");
    Click(editor.personshow);
    Enter(editor.personboxes[kPersonMark], "42");
    Enter(editor.personboxes[kPersonAdoptiveFather], "x2");
    Enter(editor.personboxes[kPersonLiving], "1");

    Click(editor.personwrite);

    EXPECT_EQ(anna->Mark(), 42);
    EXPECT_EQ(anna->AdoptiveFather(), 0);
    EXPECT_FALSE(anna->Living());
    // The mark was already changed when the writing stopped, so the database counts as modified in
    // spite of the error.
    EXPECT_TRUE(DB().Modified);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Super-Edit: 'x2' is not a valid integer value"});
}

TEST_F(RawEditorTest, NumbersOutsideTheListsAreRefused) {
    Tpedit_f editor(nullptr, DB());
    struct Refusal {
        QLineEdit* number;
        QPushButton* button;
        const char* typed;
        const char* message;
    };
    // Two persons exist, so 3 is the first number past the end, and persons start at 1. Shared
    // record 0 is refused only because the list is still empty; a filled list does have a record
    // 0.
    const Refusal refusals[] = {
        {editor.personnumber, editor.personshow, "3", "Super-Edit: There is no person 3."},
        {editor.personnumber, editor.personwrite, "0", "Super-Edit: There is no person 0."},
        {editor.familynumber, editor.familyshow, "-1", "Super-Edit: There is no family -1."},
        {editor.sharednumber, editor.sharedshow, "0", "Super-Edit: There is no shared record 0."},
        {editor.personnumber, editor.personshow, "two", "Super-Edit: 'two' is not a valid integer value"},
    };
    for (const Refusal& r : refusals) {
        // Messages pile up in the interface, so they are cleared to compare one refusal at a time.
        ui.messages.clear();
        Enter(r.number, r.typed);
        Click(r.button);
        EXPECT_EQ(ui.messages, std::vector<std::string>{r.message});
    }
    EXPECT_FALSE(DB().Modified);
}

TEST_F(RawEditorTest, AFamilyIsWrittenBackWholeItsNumberIncluded) {
    Tpedit_f editor(nullptr, DB());
    Enter(editor.familynumber, "1");
    Click(editor.familyshow);
    // Boxes 0 and 1 hold husband and wife, here Carl 2 and Anna 1, and box 3 the family's own
    // number.
    EXPECT_EQ(editor.familyboxes[0]->text(), "2");
    EXPECT_EQ(editor.familyboxes[1]->text(), "1");
    EXPECT_EQ(editor.familyboxes[3]->text(), "1");

    Enter(editor.familyboxes[3], "5");
    Enter(editor.familyboxes[18], "2");
    Click(editor.familywrite);

    // Only the number stored in the record changes to 5; the record keeps its place and is still
    // reached as family 1.
    EXPECT_EQ(DB().Family(1)->ID(), 5);
    EXPECT_EQ(DB().Family(1)->Ints[kStartStatus], 2);
    EXPECT_TRUE(DB().Modified);
}

TEST_F(RawEditorTest, SharedRecordsCountFromZero) {
    // Places and sources share one numbering: the place takes 0 and the source 1, so typing 1 must
    // show the church book.
    DB().Shared.AppendShared(kPlace, "Ribe");
    const int32_t source = DB().Shared.AppendShared(kSource, "Church book");
    DB().Shared.SetSharedText(source, 2, "Ribe parish");
    DB().Shared.SetPicture(source, 1, 9);
    Tpedit_f editor(nullptr, DB());

    Enter(editor.sharednumber, "1");
    Click(editor.sharedshow);

    EXPECT_EQ(editor.sharedtitle->text(), "Church book");
    EXPECT_EQ(editor.sharedpictures[1]->text(), "9");
    EXPECT_EQ(editor.sharedtext->toPlainText(), "Ribe parish");
    EXPECT_TRUE(editor.sharedtext->isReadOnly());
}

}  // namespace
}  // namespace kinreed::test
