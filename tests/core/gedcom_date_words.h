#pragma once
// The language's month names and date qualifiers (language texts 1-15) with their
// GEDCOM forms (512-526): the words the GEDCOM writer and reader turn into each other.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/dates.h"
#include "app/langtext.h"
#include "person_fixture.h"

namespace kinreed::test {

using QualifierWords = std::array<const char*, 3>;  // before, about, after
inline constexpr QualifierWords kShortQualifiers = {"Bef", "Abt", "Aft"};

inline std::vector<std::pair<int, std::string>> GedcomDateTexts(const QualifierWords& qualifiers = kShortQualifiers) {
    constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    constexpr std::array<const char*, 12> gedcomMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    constexpr QualifierWords gedcomQualifiers = {"BEF", "ABT", "AFT"};
    std::vector<std::pair<int, std::string>> texts;
    for (int i = 0; i < 12; ++i) {
        texts.emplace_back(1 + i, months[i]);
        texts.emplace_back(512 + i, gedcomMonths[i]);
    }
    for (int i = 0; i < 3; ++i) {
        texts.emplace_back(13 + i, qualifiers[i]);
        texts.emplace_back(524 + i, gedcomQualifiers[i]);
    }
    return texts;
}

// A fresh database (PersonFixture) with those words as the language and the month-name table,
// which dates are read and written with, filled from them; the table is put back afterwards.
class GedcomDateFixture : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        for (int month = 1; month <= 12; ++month) savedMonths_[month - 1] = MonthName(month);
        UseDateWords(kShortQualifiers);
    }
    void TearDown() override {
        for (int month = 1; month <= 12; ++month) SetMonthName(month, savedMonths_[month - 1]);
        PersonFixture::TearDown();
    }

    static void UseDateWords(const QualifierWords& qualifiers) {
        SetLanguageTexts(GedcomDateTexts(qualifiers));
        LoadMonthNamesFromLanguage();
    }

private:
    std::array<std::string, 12> savedMonths_;
};

}  // namespace kinreed::test
