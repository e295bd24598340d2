/*
 * Checks the dialog that lists stored persons resembling one about to be entered. The fixture
 * stores five persons and describes a new Anna Jensen, who is not stored. Two of the five count as
 * look-alikes, numbers 3 and 5, so the order of creation in SetUp decides the numbers the tests
 * expect. Each test builds its own dialog from owner, db and newPerson, then reads the list and
 * the summary beside it or runs the dialog for its verdict.
 */
#include "entry/doubleperson.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "../core/test_database.h"
#include "answering_ui.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "entry/personsummary.h"
#include "modal.h"

namespace kinreed::test {
namespace {

class DoublepersonTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedShowNumbers_ = Profile().ShowRecordNumbers();
        Profile().SetOptionFlag(7, false);
        SetLanguageTexts({{953, "Possible duplicate"}, {171, "Father:"}, {172, "Mother:"}});
        tperson& father = NewPerson(db, "Carl", "Jensen", true);
        NewPerson(db, "Annette", "Jensen", false);
        tperson& anna = NewPerson(db, "Anna", "Jensenius", false);
        NewPerson(db, "Anders", "Jensen", true);
        NewPerson(db, "ANNA", "JENSEN", false);
        // Gives Anna Jensenius a father but no mother, so her summary has a "Father:" line while
        // ANNA JENSEN, who has no parents, shows an empty one.
        NewFamily(db, &father, nullptr, {&anna});
        db.Index.RebuildIndex(db, 1);
        newPerson.Texts[kFirstName].Set("Anna");
        newPerson.Texts[kLastName].Set("Jensen");
    }
    void TearDown() override {
        Profile().SetOptionFlag(7, savedShowNumbers_);
        SetLanguageTexts({});
    }

    AnsweringUserInterface ui;
    Database db;
    QWidget owner;
    tperson newPerson;

private:
    bool savedShowNumbers_ = true;
};

TEST_F(DoublepersonTest, ListsTheLookAlikesInTheirColoursAndSummarisesTheFirst) {
    Tdoubleperson check(&owner, db, newPerson);
    EXPECT_EQ(check.windowTitle(), QStringLiteral("Possible duplicate"));
    ASSERT_EQ(check.list->count(), 2);
    EXPECT_EQ(check.list->item(0)->text(), QStringLiteral("Anna Jensenius  "));
    EXPECT_EQ(check.list->item(1)->text(), QStringLiteral("ANNA JENSEN  "));
    EXPECT_EQ(check.list->item(0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(check.summary->disname->text(), QStringLiteral("Anna Jensenius (3)"));
    EXPECT_EQ(check.summary->disdata2->text(), QStringLiteral("Father:  Carl Jensen         "));
}

TEST_F(DoublepersonTest, OkEntersAndCancelDropsTheNewPerson) {
    struct Answer {
        bool enter;
        int verdict;
    };
    for (const Answer a : {Answer{true, QDialog::Accepted}, Answer{false, QDialog::Rejected}}) {
        Tdoubleperson check(&owner, db, newPerson);
        // Has to be armed before exec(), which does not return until the dialog is closed.
        WhenModalOpens([&](QWidget*) { (a.enter ? check.jbitbtn1 : check.jbitbtn2)->click(); });
        EXPECT_EQ(check.exec(), a.verdict);
    }
}

TEST_F(DoublepersonTest, PointingAtACandidateSummarisesIt) {
    Tdoubleperson check(&owner, db, newPerson);
    check.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&check));
    emit check.list->itemEntered(check.list->item(1));
    EXPECT_EQ(check.summary->ShownPerson(), 5);
    EXPECT_EQ(check.summary->disname->text(), QStringLiteral("ANNA JENSEN (5)"));
    EXPECT_EQ(check.summary->disdata2->text(), QString());
}

// No stored person resembles Bodil Jensen, so exec() must answer Accepted without showing a
// window. The timer looks every 5 ms; should the dialog appear, it is rejected, so the test fails
// instead of hanging.
TEST_F(DoublepersonTest, WithoutCandidatesItSaysOkUnseen) {
    newPerson.Texts[kFirstName].Set("Bodil");
    Tdoubleperson check(&owner, db, newPerson);
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (check.isVisible()) {
            shown = true;
            check.reject();
        }
    });
    closer.start(5);
    EXPECT_EQ(check.exec(), QDialog::Accepted);
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace kinreed::test
