// The shared-record editor: what it stores and when, the list, deleting, pictures and the
// call parameters.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <fstream>
#include <memory>

#include "app/richtext.h"
#include "app/rtfwriter.h"
#include "app/windowopeners.h"
#include "data/sharedediting.h"
#include "data/sharedusers.h"
#include "editing_fixture.h"
#include "entry/cdated.h"
#include "entry/deleteshared.h"
#include "entry/pictshow.h"
#include "entry/picturebox.h"
#include "entry/richtextpanel.h"
#include "entry/shareddropdown.h"
#include "entry/textfiledialog.h"
#include "modal.h"
#include "../core/test_database.h"

namespace kinreed::test {
namespace {

// Opens the editor without a modal loop, so a test can type and click in it directly. The kind and
// record go in through SharedEditorParameters(), and the same place holds the answer afterwards:
// the record stored or chosen, or kNoSharedRecord.
class SharedEditorTest : public EditingTest {
protected:
    std::unique_ptr<Tcdated_f> Open(uint16_t kind, int32_t record) {
        // Assigning a whole new value also resets the parameters not named here, so nothing is
        // carried over from an earlier editor. It has to happen before the editor is made.
        SharedEditorParameters() = {.kind = kind, .record = record};
        auto editor = std::make_unique<Tcdated_f>(nullptr);
        editor->show();
        return editor;
    }

    // Selecting everything first makes the typing replace the old title. An empty title sends no
    // keys at all, so the box then keeps what it had.
    static void TypeTitle(Tcdated_f& editor, const char* title) {
        editor.shorted->selectAll();
        QTest::keyClicks(editor.shorted, title);
    }
    // The cursor is moved to the end so that the typing is added to the text already loaded.
    static void TypeText(Tcdated_f& editor, const char* text) {
        editor.riched->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor.riched, text);
    }
    static void Ok(Tcdated_f& editor) { QTest::mouseClick(editor.exitbut, Qt::LeftButton); }

    static const tcomdat& Record(int32_t n) { return *DB().Shared.SharedAt(n); }
};

TEST_F(SharedEditorTest, ShowsTheRecordItsUsersAndPictures) {
    // The database keeps one byte per character, with E5 for the Swedish letter, and the editor
    // has to show it as Unicode. The escape ends before the n, which is not a hexadecimal digit.
    const int32_t lund = OldRecord(kPlace, "Lund", "Town in Sk\xE5ne");
    DB().Shared.SetPicture(lund, 2, 7);
    // Text 3 of a shared record is its change date, which the label checked below shows.
    DB().Shared.SetSharedText(lund, 3, kLongAgo);
    tperson& anna = NewPerson(DB(), "Anna", "Berg", false);
    anna.Events[kBirth].Place = lund;
    tperson& carl = NewPerson(DB(), "Carl", "Berg", true);
    tfamily& family = NewFamily(DB(), &carl, &anna);
    family.Events[kMarriage].Place = lund;
    DB().Index.RebuildIndex(DB(), 1);
    // The users are gathered from the events of people and families, so this follows the setting
    // of the places. Modified is cleared last, so that a change found later comes from the editor.
    RebuildUsers(DB());
    DB().Modified = false;

    auto editor = Open(kPlace, lund);
    EXPECT_EQ(editor->windowTitle(), "Places");
    EXPECT_EQ(editor->ShownRecord(), lund);
    EXPECT_EQ(editor->shorted->text(), "Lund");
    EXPECT_EQ(editor->riched->toPlainText(), QString::fromUtf8("Town in Skåne"));
    EXPECT_EQ(editor->chdate->text(), "Last changed: 01 Jan 1990");
    // The two users are Anna, through her birth, and the couple, through their marriage. Carl has
    // no event of his own at this place and is not listed.
    ASSERT_EQ(editor->refcombo->count(), 2);
    EXPECT_EQ(editor->refcombo->currentIndex(), 0);
    EXPECT_TRUE(editor->refcombo->itemText(0).contains("Anna Berg"));
    EXPECT_EQ(editor->refcombo->itemText(1), "Carl Berg / Anna Berg");
    EXPECT_EQ(editor->pictureboxes[2]->Picture(), 7);
    EXPECT_EQ(editor->pictureboxes[0]->Picture(), 0);
    EXPECT_TRUE(editor->deletebut->isEnabled());
    Ok(*editor);
    EXPECT_FALSE(DB().Modified) << "opening and closing unchanged changes nothing";
    EXPECT_EQ(SharedEditorParameters().record, lund);
    EXPECT_TRUE(validation.calls.empty()) << "the validation goes on beside an existing record";
}

TEST_F(SharedEditorTest, SecondAndThirdChurchBookGetNumberedTitles) {
    OldRecord(kSource, "Church book");
    // The plain title is taken by the old record, so the first new one gets (1) and the next one
    // (2).
    for (const char* expected : {"Church book (1)", "Church book (2)"}) {
        auto editor = Open(kSource, kNoSharedRecord);
        TypeTitle(*editor, "Church book");
        Ok(*editor);
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        const int32_t created = SharedEditorParameters().record;
        ASSERT_GT(created, 0);
        EXPECT_EQ(DB().Shared.SharedTitle(created), expected);
        EXPECT_EQ(Record(created).Kind, kSource);
        EXPECT_EQ(editor->shorted->text(), expected) << "the title box shows the title stored";
    }
    EXPECT_EQ(DB().Shared.Count(), 3);
    EXPECT_TRUE(DB().Modified);
}

TEST_F(SharedEditorTest, OkWithoutATitleOfTwoCharactersGivesNoRecord) {
    // Titles of no and of one character are both too short. The text typed as well does not save
    // the record: it is dropped and nothing is created.
    for (const char* title : {"", "X"}) {
        SCOPED_TRACE(title);
        auto editor = Open(kNote, kNoSharedRecord);
        TypeTitle(*editor, title);
        TypeText(*editor, "a note without a title");
        Ok(*editor);
        EXPECT_EQ(SharedEditorParameters().record, kNoSharedRecord);
        EXPECT_EQ(DB().Shared.Count(), 0);
        EXPECT_FALSE(DB().Modified);
    }
}

TEST_F(SharedEditorTest, CancelAfterEditingLeavesTheRecordAsItWas) {
    const int32_t parish = OldRecord(kSource, "Parish", "old text");
    auto editor = Open(kSource, parish);
    TypeTitle(*editor, "Parish of Lund");
    TypeText(*editor, " and more");
    QTest::mouseClick(editor->cancelbut, Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(Record(parish).Title().String(), "Parish");
    EXPECT_EQ(Record(parish).LongText.String(), "old text");
    EXPECT_EQ(Record(parish).ChangeDate.String(), kLongAgo);
    EXPECT_FALSE(DB().Modified);
}

TEST_F(SharedEditorTest, OkStoresTheTypedTitleAndTheChangedText) {
    const int32_t parish = OldRecord(kSource, "Parish", "old text");
    // This title sorts before Parish but after Abbey, so the edited record comes first only if the
    // list is put in order again after the change of title.
    OldRecord(kSource, "Census");
    auto editor = Open(kSource, parish);
    TypeTitle(*editor, "Abbey");
    TypeText(*editor, " and more");
    Ok(*editor);
    EXPECT_EQ(SharedEditorParameters().record, parish);
    EXPECT_EQ(Record(parish).Title().String(), "Abbey");
    // The old text was plain, but a changed text is stored as rich text. The words are therefore
    // compared after the markup has been removed.
    EXPECT_TRUE(IsRichText(Record(parish).LongText.Text()));
    EXPECT_EQ(RichToPlain(Record(parish).LongText.Text()), "old text and more");
    EXPECT_EQ(Record(parish).ChangeDate.String(), kToday);
    EXPECT_EQ(DB().Shared.TitleList(kSource).front().second, parish) << "the list is sorted again";
    EXPECT_TRUE(DB().Modified);
}

TEST_F(SharedEditorTest, EmptiedTextIsStoredEmpty) {
    const int32_t note = OldRecord(kNote, "Emigration", "{\\rtf1 To Ohio\\par}");
    auto editor = Open(kNote, note);
    editor->riched->selectAll();
    QTest::keyClick(editor->riched, Qt::Key_Delete);
    Ok(*editor);
    // A rich text without words would still carry its markup; length 0 shows that nothing at all
    // is stored.
    EXPECT_EQ(Record(note).LongText.Length(), 0);
    EXPECT_TRUE(DB().Modified);
}

TEST_F(SharedEditorTest, CloseBoxStoresButDoesNotAnswerOk) {
    auto editor = Open(kPlace, kNoSharedRecord);
    TypeTitle(*editor, "Mill");
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    // The close box gives the same result as Cancel, yet it stores the record. A caller that wants
    // to know what was stored has to look at the parameters, not at the result.
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    const int32_t created = SharedEditorParameters().record;
    ASSERT_GT(created, 0);
    EXPECT_EQ(DB().Shared.SharedTitle(created), "Mill");
}

TEST_F(SharedEditorTest, ChoosingFromTheListStoresFirstAndShowsTheChoice) {
    struct Case {
        const char* name;
        bool openedOnRecord;
        bool modified;
    };
    for (const Case& c : {Case{"opened on a record", true, true}, Case{"opened on none", false, false}}) {
        SCOPED_TRACE(c.name);
        // Both rounds use the same database, so it is emptied to make the counts and the sorted
        // list start alike.
        DB().FreeAll();
        const int32_t alder = OldRecord(kPlace, "Alder", "old");
        const int32_t birch = OldRecord(kPlace, "Birch");
        OldRecord(kSource, "Cedar");
        auto editor = Open(kPlace, c.openedOnRecord ? alder : kNoSharedRecord);
        EXPECT_EQ(editor->comgrid->count(), 2) << "only the records of the kind";
        // Alder is the first title of the kind and is the selected row even when the editor shows
        // no record.
        EXPECT_EQ(editor->comgrid->RecordAt(editor->comgrid->currentRow()), alder);
        if (c.openedOnRecord) TypeText(*editor, " text");

        // The first Down, in the title box, opens the list. The second moves from Alder to Birch,
        // and Return takes the choice and closes the list.
        QTest::keyClick(editor->shorted, Qt::Key_Down);
        ASSERT_TRUE(editor->comgrid->isVisible());
        QTest::keyClick(editor->comgrid, Qt::Key_Down);
        QTest::keyClick(editor->comgrid, Qt::Key_Return);

        EXPECT_FALSE(editor->comgrid->isVisible());
        EXPECT_EQ(editor->ShownRecord(), birch);
        EXPECT_EQ(editor->shorted->text(), "Birch");
        EXPECT_EQ(DB().Modified, c.modified);
        if (c.openedOnRecord) {
            EXPECT_EQ(RichToPlain(Record(alder).LongText.Text()), "old text") << "stored before switching";
        }
        // With no record open and nothing typed there is nothing to store before the switch, so
        // the three records made above remain the only ones.
        EXPECT_EQ(DB().Shared.Count(), 3) << "no record was created";
    }
}

TEST_F(SharedEditorTest, PlacesButtonOpensAndClosesTheList) {
    OldRecord(kPlace, "Alder");
    auto editor = Open(kPlace, kNoSharedRecord);
    QTest::mouseClick(editor->placdown1, Qt::LeftButton);
    EXPECT_TRUE(editor->comgrid->isVisible());
    QTest::mouseClick(editor->placdown1, Qt::LeftButton);
    EXPECT_FALSE(editor->comgrid->isVisible());
}

TEST_F(SharedEditorTest, NewStoresAndShowsNoRecord) {
    const int32_t alder = OldRecord(kPlace, "Alder");
    auto editor = Open(kPlace, alder);
    TypeText(*editor, "by the river");
    // New first stores the text typed for Alder and only then empties the editor. The title typed
    // next therefore makes a second record instead of renaming the first.
    QTest::mouseClick(editor->newbut, Qt::LeftButton);
    EXPECT_EQ(RichToPlain(Record(alder).LongText.Text()), "by the river");
    EXPECT_EQ(editor->ShownRecord(), kNoSharedRecord);
    EXPECT_TRUE(editor->shorted->text().isEmpty());
    EXPECT_TRUE(editor->riched->document()->isEmpty());
    EXPECT_FALSE(editor->deletebut->isEnabled());

    TypeTitle(*editor, "Beech");
    Ok(*editor);
    const int32_t created = SharedEditorParameters().record;
    EXPECT_NE(created, alder);
    EXPECT_EQ(DB().Shared.SharedTitle(created), "Beech");
}

TEST_F(SharedEditorTest, DeletingAsksAndClearsEveryCitation) {
    struct Case {
        const char* answer;
        bool deleted;
    };
    for (const Case& c : {Case{"No", false}, Case{"Yes", true}}) {
        SCOPED_TRACE(c.answer);
        DB().FreeAll();
        const int32_t lund = OldRecord(kPlace, "Lund");
        const int32_t malmo = OldRecord(kPlace, "Malmo");
        tperson& anna = NewPerson(DB(), "Anna", "Berg", false);
        anna.Events[kBirth].Place = lund;
        anna.Events[kDeath].Place = malmo;
        RebuildUsers(DB());
        DB().Modified = false;
        auto editor = Open(kPlace, lund);

        QString band, question;
        int users = -1;
        WhenModalOpens([&](QWidget* window) {
            auto* confirm = dynamic_cast<Tdeleteshared_f*>(window);
            // Any other window is closed at once, so that the click below can return; the title
            // band then stays empty and the check of it fails.
            if (!confirm) {
                window->close();
                return;
            }
            band = confirm->titleband->text();
            question = confirm->question->text();
            users = confirm->userlist->count();
            // No is the default button, so pressing Return without reading does not delete.
            EXPECT_TRUE(confirm->nobut->isDefault());
            QTest::mouseClick(c.deleted ? confirm->yesbut : confirm->nobut, Qt::LeftButton);
        });
        QTest::mouseClick(editor->deletebut, Qt::LeftButton);

        EXPECT_EQ(band, "Lund");
        EXPECT_EQ(question, "Do you really want to delete Lund?");
        // Lund is used once, by Anna's birth. Her death names Malmo, and that citation has to
        // survive the deletion.
        EXPECT_EQ(users, 1);
        // ValidShared() gives the number back for a record that exists and 0 for a deleted one.
        // The citation itself is set to 0 as well, so no event goes on pointing to the deleted
        // record.
        EXPECT_EQ(DB().Shared.ValidShared(lund), c.deleted ? 0 : lund);
        EXPECT_EQ(anna.Events[kBirth].Place, c.deleted ? 0 : lund);
        EXPECT_EQ(anna.Events[kDeath].Place, malmo);
        EXPECT_EQ(editor->ShownRecord(), c.deleted ? malmo : lund) << "after deleting, the first of the list";
        EXPECT_EQ(editor->comgrid->count(), c.deleted ? 1 : 2);
        EXPECT_EQ(DB().Modified, c.deleted);
    }
}

TEST_F(SharedEditorTest, BackgroundValidationWaitsWhileANewRecordIsMade) {
    auto editor = Open(kNote, kNoSharedRecord);
    // Opening on no record stops the validation, and OK starts it again even though nothing was
    // typed or created. An editor opened on an existing record makes neither call, as the first
    // test checks.
    EXPECT_EQ(validation.calls, std::vector<std::string>{"stop"});
    Ok(*editor);
    EXPECT_EQ(validation.calls, (std::vector<std::string>{"stop", "start"}));
}

TEST_F(SharedEditorTest, DeletingAPictureEmptiesItsSlot) {
    const int32_t mill = OldRecord(kPlace, "Mill");
    DB().Shared.SetPicture(mill, 1, 7);
    DB().Shared.SetSharedText(mill, 3, kLongAgo);
    DB().Modified = false;
    auto editor = Open(kPlace, mill);

    // The press chooses the slot that the menu commands work on. The signal is sent by hand, so
    // the commands are enabled or disabled for that slot without the menu having to open.
    QTest::mousePress(editor->pictureboxes[0], Qt::RightButton);
    emit editor->picpopup->aboutToShow();
    EXPECT_TRUE(editor->popnew->isEnabled());
    EXPECT_FALSE(editor->popdelete->isEnabled()) << "an empty slot";
    EXPECT_FALSE(editor->popshow->isEnabled());

    QTest::mousePress(editor->pictureboxes[1], Qt::RightButton);
    emit editor->picpopup->aboutToShow();
    ASSERT_TRUE(editor->popdelete->isEnabled());
    editor->popdelete->trigger();
    // The slot is emptied in the record at once, with a new change date, before OK has been
    // pressed.
    EXPECT_EQ(Record(mill).Pictures[1], 0);
    EXPECT_EQ(editor->pictureboxes[1]->Picture(), 0);
    EXPECT_EQ(Record(mill).ChangeDate.String(), kToday);
    EXPECT_EQ(editor->chdate->text(), QString("Last changed: ") + kToday);
    EXPECT_TRUE(DB().Modified);
}

TEST_F(SharedEditorTest, NewPictureFromTheLibraryGoesIntoTheSlotAndShows) {
    QTemporaryDir library;
    qputenv("XPICT_FOLDER", library.path().toLocal8Bit());
    ASSERT_TRUE(LoadPictureLibrary(KINREED_PROGRAM_DIR "/"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = library.filePath("farm.png");
    ASSERT_TRUE(image.save(file));
    const int32_t mill = OldRecord(kPlace, "Mill");
    auto editor = Open(kPlace, mill);

    WhenModalOpens([&](QWidget* window) {
        // The fields are found by their object names. If either is missing the window is closed,
        // so that the command returns and the check of the number fails.
        auto* path = window->findChild<QLineEdit*>("file");
        auto* ok = window->findChild<QPushButton*>("ok");
        if (!path || !ok) {
            window->close();
            return;
        }
        path->setText(file);
        ok->click();
    });
    QTest::mousePress(editor->pictureboxes[3], Qt::RightButton);
    editor->popnew->trigger();
    // The number is given out when the picture is added, so the test asks only that it is positive
    // and that the box shows the same one. As with deleting, the record is changed without OK.
    const int32_t number = Record(mill).Pictures[3];
    ASSERT_GT(number, 0);
    EXPECT_EQ(editor->pictureboxes[3]->Picture(), number);
    EXPECT_EQ(Record(mill).ChangeDate.String(), kToday);
    EXPECT_TRUE(DB().Modified);

    QString caption;
    WhenModalOpens([&](QWidget* window) {
        if (dynamic_cast<Tpictshow_f*>(window)) caption = window->windowTitle();
        window->close();
    });
    // The fourth slot is still the chosen one from the press above. The window's caption is the
    // file name without its extension.
    editor->popshow->trigger();
    EXPECT_EQ(caption, "farm");
    // The environment outlives this test while the temporary folder does not, so the variable is
    // removed for the tests that follow.
    qunsetenv("XPICT_FOLDER");
}

TEST_F(SharedEditorTest, OpenedFileReplacesTheTextReadOnlyWhenAsked) {
    QTemporaryDir folder;
    const QString file = folder.filePath("citation.rtf");
    RichTextDocument citation;
    citation.paragraphs.push_back({{}, {{"Parish register, vol. 3", {.italic = true}}}});
    // The stream is a temporary that ends with this statement, so the file is written out and
    // closed before the dialog opens it.
    std::ofstream(file.toStdString(), std::ios::binary) << WriteRtf(citation);
    const int32_t parish = OldRecord(kSource, "Parish", "old text");
    auto editor = Open(kSource, parish);

    bool offered = false;
    WhenModalOpens([&](QWidget* window) {
        auto* dialog = dynamic_cast<TextFileDialog*>(window);
        offered = dialog != nullptr && dialog->readonlybox != nullptr;
        if (!offered) {
            window->close();
            return;
        }
        dialog->readonlybox->setChecked(true);
        dialog->selectFile(file);
        // The call goes through QDialog, where accept() is public; QFileDialog declares its own
        // version protected.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(editor->richpanel->toolpanel->openbut, Qt::LeftButton);
    ASSERT_TRUE(offered);
    EXPECT_EQ(editor->riched->toPlainText(), "Parish register, vol. 3");
    EXPECT_TRUE(editor->riched->isReadOnly());
    // Opening the file counts as a change at once, before OK.
    EXPECT_TRUE(DB().Modified);
    Ok(*editor);
    // Read-only stops typing in the box, not storing: the text from the file still replaces the
    // old one in the record.
    EXPECT_EQ(RichToPlain(Record(parish).LongText.Text()), "Parish register, vol. 3");
}

TEST_F(SharedEditorTest, OpensByItsClassNameOnNoRecordOfTheKind) {
    OldRecord(kSource, "Census");
    RegisterSharedEditorWindow();
    // These parameters are left wrong on purpose: record 1 is the source Census, while the kind
    // says places. Opening by class name has to take the kind from the call and forget the record,
    // or the editor would show Census.
    SharedEditorParameters() = {.kind = kPlace, .record = 1};
    QString caption;
    int32_t shown = 0;
    WhenModalOpens([&](QWidget* window) {
        caption = window->windowTitle();
        if (auto* editor = dynamic_cast<Tcdated_f*>(window)) shown = editor->ShownRecord();
        // Escape closes whatever window came up, so that OpenWindow returns.
        QTest::keyClick(window, Qt::Key_Escape);
    });
    OpenWindow(QStringLiteral("Tcdated_f"), nullptr, kSource);
    // The empty opener takes the editor out of the register again for later tests.
    RegisterWindow(QStringLiteral("Tcdated_f"), {});
    EXPECT_EQ(caption, "Sources");
    EXPECT_EQ(shown, kNoSharedRecord);
    EXPECT_EQ(SharedEditorParameters().kind, kSource);
}

}  // namespace
}  // namespace kinreed::test
