#pragma once
// A fresh database with the program-wide settings that person texts depend on
// fixed for the test (date format 2, record numbers shown, today) and put back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/today.h"
#include "data/database.h"

namespace kinreed::test {

class PersonFixture : public ::testing::Test {
protected:
    static constexpr const char* kToday = "15-06-2024";

    void SetUp() override {
        savedDateFormat_ = Profile().DateFormat();
        savedSortMode_ = Profile().SortMode();
        savedShowNumbers_ = Profile().ShowRecordNumbers();
        savedToday_ = TodayText();
        Profile().SetDateFormat(2);  // dd-mm-yyyy
        Profile().SetOptionFlag(7, true);
        SetTodayText(kToday);
        SetLanguageTexts({});
    }
    void TearDown() override {
        Profile().SetDateFormat(savedDateFormat_);
        Profile().SetSettingWord(1, static_cast<int16_t>(savedSortMode_));
        Profile().SetOptionFlag(7, savedShowNumbers_);
        SetTodayText(savedToday_);
        SetLanguageTexts({});
    }

    Database db;

private:
    int savedDateFormat_ = 0;
    int savedSortMode_ = 0;
    bool savedShowNumbers_ = true;
    std::string savedToday_;
};

}  // namespace kinreed::test
