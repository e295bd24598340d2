#pragma once
// The language texts, profile and user interface that reading an old database touches,
// set for one test and put back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "oldformat_writer.h"
#include "recording_ui.h"

namespace kinreed::test {

class OldFormatTest : public ::testing::Test {
protected:
    static constexpr const char* kDamagedText = "damaged file";

    void SetUp() override {
        savedProfile_ = Profile();
        SetLanguageTexts({{48, "Information"}, {832, "Family"}, {1801, kDamagedText}});
    }
    void TearDown() override {
        Profile() = savedProfile_;
        SetLanguageTexts({});
    }

    // Loads the bytes into `db`; the test stops when they are refused.
    void Load(const std::string& bytes) {
        std::string problem;
        ASSERT_EQ(LoadDatabaseBytes(db, bytes, &problem), LoadResult::Loaded) << problem;
    }

    Database db;
    RecordingUI ui;

private:
    tprofile savedProfile_;
};

}  // namespace kinreed::test
