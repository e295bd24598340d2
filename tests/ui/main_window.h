#pragma once
// Starts the program's main window in a test program folder, as the program entry does.
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/mainform.h"
#include "app/profile.h"
#include "app/startup.h"
#include "app/windowopeners.h"
#include "program_folder.h"
#include "test_ui.h"

namespace kinreed::test {

class MainWindowTest : public ::testing::Test {
protected:
    // Starting reads the test folder's settings into the program's profile; the next test
    // gets the profile back as it was.
    ~MainWindowTest() override { Profile() = savedProfile_; }

    std::unique_ptr<TMainform_f> Start(const QStringList& arguments = {}) {
        EXPECT_TRUE(RunStartupSequence());
        auto window = std::make_unique<TMainform_f>(arguments);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    tprofile savedProfile_ = Profile();
    ProgramFolder program;
    TestUserInterface ui;
};

// Registers a window for the time of a test; its opener records that it was opened.
class FakeWindow {
public:
    FakeWindow(const QString& windowClass, QStringList& opened) : windowClass_(windowClass) {
        RegisterWindow(windowClass, [this, &opened](QWidget*, int argument) {
            opened << (argument ? windowClass_ + QStringLiteral(" %1").arg(argument) : windowClass_);
        });
    }
    ~FakeWindow() { RegisterWindow(windowClass_, {}); }

private:
    QString windowClass_;
};

}  // namespace kinreed::test
