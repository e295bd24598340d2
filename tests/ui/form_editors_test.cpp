// The designer's object editors and its form header dialog, opened as the user opens them (a
// double-click on an object's anchor cell, the form header button): each shows the object's
// values, OK stores the changes and marks the form changed, Cancel leaves the object alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "app/qtext.h"
#include "designer/formhead.h"
#include "designer/frmlined.h"
#include "designer/frmloged.h"
#include "designer/frmloned.h"
#include "designer/frmpiced.h"
#include "designer/frmtxted.h"
#include "designer_fixture.h"
#include "modal.h"
#include "window_shot.h"

namespace kinreed::test {
namespace {

// EditNew brings an editor up over a freshly dropped object and the caller supplies the clicks
// inside it. What the editor stored is then read from the form's own object.
class FormEditorsTest : public DesignerWindowTest {
protected:
    // Drops the list entry at (4, 6), double-clicks its anchor and lets `answer` work the editor.
    template <class Editor>
    tmotherobject& EditNew(QListWidget* list, const QString& entry, std::function<void(Editor&)> answer) {
        // The drop is done before modified is cleared, so a true flag afterwards comes from the
        // editor and not from placing the object.
        DragEntry(list, entry, 4, 6);
        window->Designer().modified = false;
        bool opened = false;
        // The answer must be in place before the double-click, because opened is read right after
        // it and the modal editor has to be worked and closed by then. A dialog of another type is
        // closed at once, so a wrong editor ends in a failed expectation and not in a test that
        // hangs.
        WhenModalOpens([&](QWidget* modal) {
            auto* editor = dynamic_cast<Editor*>(modal);
            opened = editor != nullptr;
            if (editor) answer(*editor);
            else modal->close();
        });
        const DesignerGeometry& g = window->Designer().Geometry();
        QTest::mouseDClick(window->pbox, Qt::LeftButton, {}, QPoint(g.X(4) + 2, g.Y(6) + 2));
        EXPECT_TRUE(opened) << entry.toStdString();
        const tformlist& objects = window->Designer().form.Objects;
        // The dropped object is taken to be the last in the list. The caller casts the result, and
        // the cast must fit the entry that was dropped.
        return objects[objects.Count() - 1];
    }
    bool Modified() const { return window->Designer().modified; }
};

// For a field the text box is hidden and the relative is offered instead, so the label must come
// back unchanged while the font settings arrive.
TEST_F(FormEditorsTest, TheFieldEditorSetsTheRelativeFontAndAlignmentButNoText) {
    auto& field = static_cast<ttextobject&>(EditNew<Tfrmtxted_f>(window->perlist, "Birth date", [](Tfrmtxted_f& editor) {
        EXPECT_TRUE(editor.Edit1->isHidden());
        EXPECT_FALSE(editor.fontbar->anebox->isHidden());
        EXPECT_TRUE(editor.fontbar->lebut->isChecked());
        editor.fontbar->anebox->setCurrentIndex(1);  // the father
        editor.fontbar->kubut->click();
        editor.fontbar->ribut->click();
        editor.fontbar->colorbox->setCurrentIndex(1);
        SaveWindowShot(editor, "frmtxted_field");
        editor.okbut->click();
    }));
    // The stored relative is one higher than the index in the list: the father at index 1 is kept
    // as 2.
    EXPECT_EQ(field.Font.Relative, 2);
    EXPECT_EQ(field.Font.Italic, 1);
    EXPECT_EQ(field.Font.Format, kDefaultFormat | kFormatRight);
    EXPECT_EQ(field.Font.Colour, 1);
    EXPECT_EQ(field.Text(), "Birth date");
    EXPECT_TRUE(Modified());
}

// Text and weight are both changed before Cancel, so an editor that wrote to the object while the
// user was still working would be caught here.
TEST_F(FormEditorsTest, CancelLeavesTheFixedTextAsItWas) {
    const auto& text = static_cast<ttextobject&>(EditNew<Tfrmtxted_f>(window->txtlist, "Born:", [](Tfrmtxted_f& editor) {
        EXPECT_EQ(editor.Edit1->text(), QStringLiteral("Born:"));
        EXPECT_TRUE(editor.fontbar->anebox->isHidden());
        editor.Edit1->setText(QStringLiteral("Geboren"));
        editor.fontbar->bobut->click();
        editor.cancelbut->click();
    }));
    EXPECT_EQ(text.Text(), "Born:");
    EXPECT_EQ(text.Font.Weight, kNormalWeight);
    EXPECT_FALSE(Modified());
}

// A picture object keeps its category letters where a text object keeps its text, so Text() reads
// them back. It starts with * and the first relative; index 2 is then stored as 3, the same step
// of one as for fields.
TEST_F(FormEditorsTest, ThePictureEditorSetsTheCategoriesAndTheRelative) {
    const auto& picture = static_cast<ttextobject&>(
        EditNew<Tfrmpiced_f>(window->perlist, "Picture of the person", [](Tfrmpiced_f& editor) {
            EXPECT_EQ(editor.Edit1->text(), QStringLiteral("*"));
            EXPECT_EQ(editor.anebox->currentIndex(), 0);
            editor.Edit1->setText(QStringLiteral("PF"));
            editor.anebox->setCurrentIndex(2);  // the mother
            SaveWindowShot(editor, "frmpiced");
            editor.okbut->click();
        }));
    EXPECT_EQ(picture.Text(), "PF");
    EXPECT_EQ(picture.Font.Relative, 3);
    EXPECT_TRUE(Modified());
}

// The frame's settings sit in the font record. The line width equals the list index, without the
// step of one used for relatives: index 3 is stored as 3. Unticking varhei is read back as a
// weight of 0.
TEST_F(FormEditorsTest, TheFrameEditorSetsColourLineWidthAndStretching) {
    const tmotherobject& frame = EditNew<Tfrmlined_f>(window->elelist, "Rectangle", [](Tfrmlined_f& editor) {
        EXPECT_EQ(editor.linecomb->currentIndex(), 1);
        EXPECT_TRUE(editor.varhei->isChecked());
        EXPECT_EQ(editor.linecomb->count(), 5);
        editor.linecomb->setCurrentIndex(3);
        editor.colorbox->setCurrentIndex(editor.colorbox->findText(QStringLiteral("Dark red")));
        editor.varhei->setChecked(false);
        SaveWindowShot(editor, "frmlined");
        editor.okbut->click();
    });
    EXPECT_EQ(frame.Font.LineWidth, 3);
    EXPECT_EQ(frame.Font.Colour, 1);
    EXPECT_EQ(frame.Font.Weight, 0);
    EXPECT_TRUE(Modified());
}

// The reference goes in where typing stopped, and later typing continues behind it, so the three
// steps give one line with the field number 02 between backslashes.
TEST_F(FormEditorsTest, TheLongTextEditorInsertsFieldReferencesAndKeepsTheTemplateOnClosing) {
    const auto& text = static_cast<const tlongobject&>(EditNew<Tfrmloned_f>(window->elelist, "Long text", [](Tfrmloned_f& editor) {
        EXPECT_TRUE(editor.Memo->toPlainText().isEmpty());
        const QList<QListWidgetItem*> birth = editor.list->findItems(QStringLiteral("(02) Birth date"), Qt::MatchExactly);
        ASSERT_EQ(birth.size(), 1);
        QTest::keyClicks(editor.Memo, QStringLiteral("Born "));
        editor.list->setCurrentItem(birth[0]);
        editor.insertbut->click();
        QTest::keyClicks(editor.Memo, QStringLiteral(" in S\u00f8nderby."));
        editor.fontbar->bobut->click();
        SaveWindowShot(editor, "frmloned");
        editor.slutbut->click();
    }));
    // The template holds single-byte characters: the letter typed as U+00F8 is stored as the byte
    // F8.
    EXPECT_EQ(text.Template(), "Born \\02\\ in S\xF8nderby.");
    EXPECT_EQ(text.Font.Weight, kBoldWeight);
    EXPECT_TRUE(Modified());
}

// The button that stores the long text closes this editor too, yet with no picture fetched it must
// leave Picture at 0 and the form unmarked.
TEST_F(FormEditorsTest, TheLogoEditorWithoutAChosenPictureChangesNothing) {
    const auto& logo = static_cast<const tlogoobject&>(EditNew<Tfrmloged_f>(window->elelist, "Logo", [](Tfrmloged_f& editor) {
        EXPECT_FALSE(editor.fetchbut->text().isEmpty());
        SaveWindowShot(editor, "frmloged");
        editor.slutbut->click();
    }));
    EXPECT_EQ(logo.Picture, 0);
    EXPECT_FALSE(Modified());
}

TEST_F(FormEditorsTest, TheFormHeaderDialogSetsTitleRunAndOrientationAndThePageTurns) {
    // Copied as a number before the dialog opens, since the geometry read afterwards is the
    // landscape one.
    const int portraitRows = window->Designer().Geometry().rowsPerPage;
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = dynamic_cast<Tformhead_f*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("?"));
        EXPECT_TRUE(dialog->oneperpage->isChecked());
        EXPECT_TRUE(dialog->portrait->isChecked());
        dialog->Edit1->setText(QStringLiteral("Stammtafel J\u00fcrgens"));
        dialog->runlist->setChecked(true);
        dialog->landscape->setChecked(true);
        SaveWindowShot(*dialog, "formhead");
        dialog->endbut->click();
    });
    QTest::mouseClick(window->setupbut, Qt::LeftButton);
    const FormHeader& header = window->Designer().form.Header;
    EXPECT_EQ(header.Title, "Stammtafel J\xFCrgens");
    EXPECT_TRUE(header.Continuous);
    EXPECT_EQ(header.Orientation, kLandscape);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Stammtafel J\u00fcrgens"));
    EXPECT_LT(window->Designer().Geometry().rowsPerPage, portraitRows) << "a landscape page is less tall";
    EXPECT_TRUE(Modified());
}

}  // namespace
}  // namespace kinreed::test
