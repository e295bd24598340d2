// The settings window: what each page stores when it closes, the toolbar arrangement
// and its effect on the main window.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/langtext.h"
#include "app/profedit.h"
#include "app/profile.h"
#include "data/database.h"
#include "main_window.h"
#include "modal.h"

namespace kinreed::test {
namespace {

// The number serves twice here: as the tag of a main toolbar button that a test clicks, and as the
// number of a language text.
constexpr int kSetupTag = 476;

// Gives the tests a started program, a new database and a list of button tags. Most of them open
// the window, change its widgets, click endbut and then read Profile() or db, since what the pages
// hold is stored at that click.
class SettingsWindow : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RunStartupSequence());
        NewDatabase(db);
        // Only the first six entries are named; assigning the braced list sets the remaining slots
        // to 0, the value for no button.
        tags = {460, 461, 462, 463, 476, 650};
    }

    // The widgets are filled from Profile() and db while the window is opened, so a test has to
    // set up both before it calls this.
    std::unique_ptr<Tprofeditfm> Open() { return std::make_unique<Tprofeditfm>(nullptr, db, tags); }
    // Reads the button tags from the items' user data, so the order can be compared without
    // depending on the language of the captions.
    static std::vector<int32_t> Tags(const QListWidget* list) {
        std::vector<int32_t> result;
        for (int row = 0; row < list->count(); ++row) result.push_back(list->item(row)->data(Qt::UserRole).toInt());
        return result;
    }

    // Belongs to the fixture so that it outlives the windows, which are local to the tests.
    Database db;
    std::array<int32_t, kToolbarSlots> tags{};
};

TEST_F(SettingsWindow, ButtonListsSplitTheToolbarBySlotsAndMoveAndReorder) {
    // Clears the arrangement the program started with; otherwise its buttons would appear among
    // the used ones.
    for (int slot = 0; slot < kToolbarSlots; ++slot) Profile().SetButtonSlot(slot, 0);
    Profile().SetButtonSlot(0, 463);
    Profile().SetButtonSlot(1, 999);  // no such button: left out
    Profile().SetButtonSlot(2, 460);
    auto window = Open();
    EXPECT_EQ(Tags(window->usedbuts), (std::vector<int32_t>{463, 460}));
    // The tags that are not in use stay in the order of the tags list: 460 and 463 drop out of the
    // six.
    EXPECT_EQ(Tags(window->availbuts), (std::vector<int32_t>{461, 462, 476, 650}));
    EXPECT_EQ(window->usedbuts->item(0)->text(), WithoutMnemonic(LangQ(463)));

    // Moving right appends, which gives 463, 460, 476. Moving row 0 down then exchanges the first
    // two.
    window->availbuts->setCurrentRow(2);  // 476
    window->butright->click();
    window->usedbuts->setCurrentRow(0);
    window->butdown->click();
    EXPECT_EQ(Tags(window->usedbuts), (std::vector<int32_t>{460, 463, 476}));
    // No row is selected before this click, so it works only if the selection followed 463 down to
    // row 1.
    window->butup->click();  // 463 back to the top
    // Row 1 is 460 again. Moving it left puts it at the end of the available list, not back at its
    // old place.
    window->usedbuts->setCurrentRow(1);
    window->butleft->click();
    EXPECT_EQ(Tags(window->usedbuts), (std::vector<int32_t>{463, 476}));
    EXPECT_EQ(Tags(window->availbuts), (std::vector<int32_t>{461, 462, 650, 460}));

    window->endbut->click();
    EXPECT_EQ(Profile().ButtonSlot(0), 463);
    EXPECT_EQ(Profile().ButtonSlot(1), 476);
    // The used buttons fill the slots from 0 without gaps, and the slots behind them must be
    // cleared.
    for (int slot = 2; slot < kToolbarSlots; ++slot) EXPECT_EQ(Profile().ButtonSlot(slot), 0) << slot;
}

TEST_F(SettingsWindow, SymbolsAreStoredTrimmedWithOneBlankAndFixedSymbolsCopyIn) {
    auto window = Open();
    ASSERT_EQ(window->prefgrid->rowCount(), 15);
    EXPECT_EQ(window->prefgrid->item(0, 0)->text(), LangQ(824));
    EXPECT_EQ(window->prefgrid->item(4, 0)->text(), ToQ(db.Header.Caption(1)));
    EXPECT_EQ(window->prefgrid->item(14, 0)->text(), LangQ(833));
    // Three cases of the stored form: " * " loses its blanks and gets one back as "* ", eight
    // letters are cut to five with no room for a blank, and an empty cell becomes a single blank.
    window->prefgrid->item(0, 1)->setText(QStringLiteral(" * "));
    window->prefgrid->item(1, 1)->setText(QStringLiteral("abcdefgh"));
    window->prefgrid->item(2, 1)->setText(QString());
    // The copy button writes into the current row of the grid, so the cell has to be chosen first.
    // The dagger is U+2020 in the grid and the single byte 0x86 in the profile.
    window->prefgrid->setCurrentCell(3, 1);
    window->fixprefix->setCurrentRow(1);  // the dagger
    window->copyprefix->click();
    EXPECT_EQ(window->prefgrid->item(3, 1)->text(), QString(QChar(0x2020)));
    window->endbut->click();
    EXPECT_EQ(Profile().FieldSymbol(0), "* ");
    EXPECT_EQ(Profile().FieldSymbol(1), "abcde");
    EXPECT_EQ(Profile().FieldSymbol(2), " ");
    EXPECT_EQ(Profile().FieldSymbol(3), "\x86 ");
}

TEST_F(SettingsWindow, AutoSaveCountIsTakenOnlyAsAWholeNumber) {
    // Setting word 6 is what AutoSaveCount() returns, so 25 is the value that each rejected entry
    // must leave in place.
    Profile().SetSettingWord(6, 25);
    // "12x" is the case that matters most: a conversion that stops at the first letter would store
    // 12.
    for (const char* typed : {"many", "12x", ""}) {
        auto window = Open();
        window->autosavenum->setText(QString::fromLatin1(typed));
        window->endbut->click();
        EXPECT_EQ(Profile().AutoSaveCount(), 25) << typed;
    }
    auto window = Open();
    window->autosavenum->setText(QStringLiteral(" 40 "));
    window->endbut->click();
    EXPECT_EQ(Profile().AutoSaveCount(), 40);
}

TEST_F(SettingsWindow, DateFormatAndCaptionsMarkTheDatabaseChangedOnlyWhenChanged) {
    Profile().SetDateFormat(2);
    auto untouched = Open();
    EXPECT_EQ(untouched->dates->currentIndex(), 2);
    // Closing stores the pages even when nothing was touched, so the stored values must be
    // compared before the database is marked.
    untouched->endbut->click();
    EXPECT_FALSE(db.Modified);

    auto dates = Open();
    dates->dates->setCurrentIndex(8);
    dates->endbut->click();
    EXPECT_EQ(Profile().DateFormat(), 8);
    EXPECT_TRUE(db.Modified);

    // The flag is still set from the date format; without this reset the last check would pass
    // whatever the caption did.
    db.Modified = false;
    auto captions = Open();
    // The edit fields count from 0 and the captions from 1, so field 5 holds caption 6.
    captions->vtext[5]->setText(QStringLiteral("Engagement and more"));
    captions->endbut->click();
    EXPECT_EQ(db.Header.Caption(6), "Engagement and ");  // 15 characters at most
    EXPECT_TRUE(db.Modified);
}

TEST_F(SettingsWindow, OpeningSavingAndRecordNumbersAreStored) {
    auto window = Open();
    window->alwayssave->setChecked(true);
    window->autofetch->setChecked(true);
    window->autofetchname->setText(QStringLiteral("/data/Family.ge6"));
    window->listid->setChecked(false);
    window->endbut->click();
    EXPECT_TRUE(Profile().AlwaysSave());
    EXPECT_TRUE(Profile().AutoOpenFlag());
    EXPECT_EQ(Profile().AutoOpenName(), "/data/Family.ge6");
    EXPECT_FALSE(Profile().ShowRecordNumbers());
}

TEST_F(SettingsWindow, AnotherLanguageIsRememberedButTheTextsStayUntilTheNextStart) {
    // A copy taken before the choice, to compare with the text in use after the window has closed.
    const std::string caption = LangText(kSetupTag);
    auto window = Open();
    ASSERT_GE(window->langlist->count(), 2);
    const QList<QListWidgetItem*> german = window->langlist->findItems(QStringLiteral("Deutsch"), Qt::MatchContains);
    ASSERT_FALSE(german.isEmpty());
    window->langlist->setCurrentItem(german.first());
    window->endbut->click();
    // The profile keeps the name of the language file, not the name shown in the list.
    EXPECT_EQ(Profile().ProfileString(1), "k6deutsch.lan");
    EXPECT_EQ(LangText(kSetupTag), caption);
}

TEST_F(SettingsWindow, FontListShowsTheChosenFontAndStoresIt) {
    auto window = Open();
    ASSERT_GT(window->fontlist->count(), 0);
    window->fontlist->setCurrentRow(window->fontlist->count() - 1);
    const QString family = window->fontlist->currentItem()->text();
    EXPECT_EQ(window->fontdemo->text(), family);
    EXPECT_EQ(window->fontdemo->font().family(), QFont(family).family());
    window->endbut->click();
    EXPECT_EQ(ToQ(Profile().ProfileString(4)), family);
}

TEST_F(SettingsWindow, SwitchingNamesExchangesFirstAndLastOfEveryPerson) {
    for (const char* name : {"Anna", "Carl"}) {
        auto person = std::make_unique<tperson>();
        person->Texts[kFirstName].Set(name);
        person->Texts[kLastName].Set("Berg");
        // The database takes ownership, so from here the person is reached through its number.
        // Append returns that number, and it is also written into the person's own ID field.
        const int32_t id = db.Persons.Append(std::move(person));
        db.Person(id)->SetInt(kPersonID, id);
    }
    auto window = Open();
    window->switchnamebut->click();
    EXPECT_EQ(db.Person(1)->FirstName(), "Berg");
    EXPECT_EQ(db.Person(2)->LastName(), "Carl");
    EXPECT_TRUE(db.Modified);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], ": " + LangText(1662));
}

TEST_F(SettingsWindow, ResetTakesTheShippedSettingsButKeepsTheLanguage) {
    Profile().SetProfileString(1, "k6deutsch.lan");
    Profile().SetFieldSymbol(0, "# ");
    auto window = Open();
    EXPECT_EQ(window->prefgrid->item(0, 1)->text(), QStringLiteral("# "));
    window->resettoorgbut->click();
    // The profile file stands for the shipped settings, because ProgramFolder copied it from the
    // reset copy. It is read before endbut is clicked.
    const tprofile shipped = program.StoredProfile();
    EXPECT_EQ(window->prefgrid->item(0, 1)->text(), ToQ(shipped.FieldSymbol(0)));
    window->endbut->click();
    EXPECT_EQ(Profile().ProfileString(1), "k6deutsch.lan");
    // Closing stores symbols in their trimmed form, so the shipped symbol has to be converted the
    // same way before comparing.
    EXPECT_EQ(Profile().FieldSymbol(0), StoredFieldSymbol(shipped.FieldSymbol(0)));
}

TEST_F(SettingsWindow, EmptyingTheToolbarInTheWindowEmptiesTheMainToolbar) {
    RegisterSettingsWindow();
    auto window = Start();
    // Makes sure there are buttons to remove; 3 is the height that remains when the toolbar is
    // empty.
    ASSERT_GT(window->Panel1->height(), 3);
    // Has to be set up before the click below, which does not return until the modal window has
    // closed.
    WhenModalOpens([](QWidget* modal) {
        auto* settings = dynamic_cast<Tprofeditfm*>(modal);
        ASSERT_NE(settings, nullptr);
        settings->pagec->setCurrentIndex(5);
        // Each click takes one button out of the used list, so row 0 holds the next one until the
        // list is empty.
        while (settings->usedbuts->count() > 0) {
            settings->usedbuts->setCurrentRow(0);
            settings->butleft->click();
        }
        settings->endbut->click();
    });
    QTest::mouseClick(window->ToolbarButton(kSetupTag), Qt::LeftButton);
    EXPECT_EQ(window->Panel1->height(), 3);
    for (int slot = 0; slot < kToolbarSlots; ++slot) EXPECT_EQ(Profile().ButtonSlot(slot), 0);
    for (int tag : window->CollectToolbarTags()) {
        if (tag > 0) {
            EXPECT_FALSE(window->ToolbarButton(tag)->isVisible()) << tag;
        }
    }
    // Puts an empty opener in place of the real one, so the registration does not carry over to
    // later tests.
    RegisterWindow(QStringLiteral("Tprofeditfm"), {});
}

}  // namespace
}  // namespace kinreed::test
