#pragma once
// A generated database of 1,000 persons sorted by full name, and an owner window to
// embed person grids in. Date format, sort mode, the person filter and the language texts
// are put back afterwards.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "answering_ui.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "data/generator.h"
#include "entry/persgrid.h"
#include "entry/persgridmodel.h"
#include "settings_folder.h"

namespace kinreed::test {

class GridFixture : public ::testing::Test {
protected:
    static constexpr int kPersons = 1000;
    static constexpr int kVisibleRows = 20;
    static constexpr int kGridHeight = 40 + 14 * kVisibleRows;

    void SetUp() override {
        savedDateFormat_ = Profile().DateFormat();
        savedSortMode_ = Profile().SortMode();
        savedFilter_.assign(Profile().FilterRecord(1), Profile().FilterRecord(1) + 57);
        GenerateDatabase(db, kPersons);
        db.Index.RebuildIndex(db, 1);
        owner.setObjectName(QStringLiteral("familyedit"));
        owner.resize(420, kGridHeight + 20);
    }
    void TearDown() override {
        Profile().SetDateFormat(savedDateFormat_);
        Profile().SetSettingWord(1, static_cast<int16_t>(savedSortMode_));
        std::copy(savedFilter_.begin(), savedFilter_.end(), Profile().FilterRecord(1));
        SetLanguageTexts({});
    }

    // A grid over the database's name index, shown in the owner window.
    std::unique_ptr<tpersgrid> ShowGrid(tlistpers* index = nullptr) {
        auto grid = std::make_unique<tpersgrid>(&owner, db, index ? *index : db.Index, &owner);
        grid->setGeometry(0, 0, 400, kGridHeight);
        owner.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
        return grid;
    }

    static const TPersGridModel& Rows(const tpersgrid& grid) {
        return *static_cast<const TPersGridModel*>(grid.grid->model());
    }
    // Every person the grid lists, row by row.
    static std::vector<int32_t> ListedPersons(const tpersgrid& grid) {
        std::vector<int32_t> persons;
        for (int row = 0; row < grid.RowCount(); ++row) persons.push_back(Rows(grid).PersonAtRow(row));
        return persons;
    }
    // The middle of a row in the rows' viewport.
    static QPoint RowPoint(const tpersgrid& grid, int row, int column = 4) {
        return grid.grid->visualRect(Rows(grid).index(row, column)).center();
    }

    AnsweringUserInterface ui;
    SettingsFolder settings;
    Database db;
    QWidget owner;

private:
    int savedDateFormat_ = 0;
    int savedSortMode_ = 0;
    std::vector<uint8_t> savedFilter_;
};

}  // namespace kinreed::test
