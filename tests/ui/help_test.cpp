/*
 * Checks the help from two sides: the shipped pages must hold an anchor for each listed context
 * number, and the viewer must open at the anchor of the number it is given. The page test reads
 * the HTML as plain text and needs no window, while the viewer tests set the help file first and
 * then ask for a topic.
 */
#include <QFile>
#include <QTextBrowser>
#include <QTextCursor>
#include <gtest/gtest.h>

#include "app/helpviewer.h"
#include "program_folder.h"
#include "test_ui.h"

namespace kinreed::test {
namespace {

// Every help context number the program's windows use.
constexpr int kContexts[] = {0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25,
                             26, 28, 29, 30, 31, 34, 35, 36, 37, 40, 100, 120, 156, 158};

class HelpTest : public ::testing::TestWithParam<const char*> {};

// The closing quote belongs to the search text: without it topic-1 would also be found in
// topic-10, and a missing topic could go unnoticed.
TEST_P(HelpTest, HelpFileHasATopicForEveryContext) {
    QFile file(QString::fromLatin1(KINREED_PROGRAM_DIR) + u'/' + QString::fromLatin1(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    for (int context : kContexts) EXPECT_TRUE(page.contains(QStringLiteral("id=\"topic-%1\"").arg(context))) << context;
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpTest, ::testing::Values("kinreed-en.html", "kinreed-de.html"));

TEST(HelpViewerTest, OpensTheTopicOfTheContext) {
    ProgramFolder program;
    SetHelpFile(program.folder.Dir() + "kinreed-en.html");
    HelpViewer* viewer = ShowHelpTopic(36);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->browser->source().fragment(), QStringLiteral("topic-36"));
    // The topic's heading is where the viewer shows it.
    const QTextCursor heading = viewer->browser->document()->find(QStringLiteral("Database information"));
    ASSERT_FALSE(heading.isNull());
    viewer->ShowTopic(0);
    EXPECT_EQ(viewer->browser->source().fragment(), QStringLiteral("topic-0"));
    viewer->close();
}

// A missing file gives a null viewer and exactly one message, which must name the path. The size
// is asserted first because messages[0] is read next.
TEST(HelpViewerTest, MissingHelpFileIsReported) {
    TestUserInterface ui;
    SetHelpFile("/nowhere/kinreden.hlp");
    EXPECT_EQ(ShowHelpTopic(0), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("/nowhere/kinreden.hlp"), std::string::npos);
}

}  // namespace
}  // namespace kinreed::test
