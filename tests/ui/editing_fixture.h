#pragma once
// The program's database emptied, its profile, language texts and picture library put
// aside, and today fixed, for a test of a window that edits records.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/today.h"
#include "data/database.h"
#include "data/validation.h"
#include "entry/picturelibrary.h"

namespace kinreed::test {

// What the background validation was told, in order.
class ValidationRecorder : public ValidationControl {
public:
    void Stop() override { calls.push_back("stop"); }
    void StartTimer() override { calls.push_back("start"); }
    std::vector<std::string> calls;
};

class EditingTest : public ::testing::Test {
protected:
    static constexpr const char* kToday = "15 Jun 2024";
    static constexpr const char* kLongAgo = "01 Jan 1990";

    void SetUp() override {
        savedProfile_ = Profile();
        savedToday_ = TodayText();
        SetTodayText(kToday);
        SetLanguageTexts({{1600, "Places"}, {1601, "Sources"}, {1603, "Last changed: "}, {1604, "Notes"},
                          {94, "Do you really want to delete %s?"}, {129, "Confirm deletion"}, {947, "Note editor"}});
        // No library in an empty folder: picture calls answer "nothing done".
        LoadPictureLibrary(noLibrary_.path().toStdString());
        InstallValidationControl(&validation);
        DB().FreeAll();
        DB().Modified = false;
    }
    void TearDown() override {
        DB().FreeAll();
        DB().Modified = false;
        InstallValidationControl(nullptr);
        SetLanguageTexts({});
        SetTodayText(savedToday_);
        Profile() = savedProfile_;
    }

    // A shared record as an opened database has it: changed long ago, the database unchanged.
    static int32_t OldRecord(uint16_t kind, const char* title, const char* longText = "") {
        Database& db = DB();
        const int32_t n = db.Shared.AppendShared(kind, title);
        if (*longText != '\0') db.Shared.SetSharedText(n, 2, longText);
        db.Shared.SetSharedText(n, 3, kLongAgo);
        db.Modified = false;
        return n;
    }

    ValidationRecorder validation;

private:
    tprofile savedProfile_;
    std::string savedToday_;
    QTemporaryDir noLibrary_;
};

}  // namespace kinreed::test
