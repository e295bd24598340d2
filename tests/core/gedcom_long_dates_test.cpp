// Dates longer than a date field: a form that fits and means the same, or the whole text kept
// in the record's note and listed among the rejected lines; never a silently cut date.
#include <gtest/gtest.h>

#include <string>

#include "data/database.h"
#include "exchange/gedcomdates.h"
#include "exchange/gedcomimport.h"

namespace kinreed {
namespace {

TEST(FittingDate, KeepsTheMeaningOrGivesNothing) {
    const struct {
        const char* date;
        const char* fitting;  // nullptr: no form fits
    } cases[] = {
        {"12 MAR 1637", "12 MAR 1637"},
        {"12 MAR 1637/1638", "12 MAR 1637/38"},
        {"12  MAR   1637/38", "12 MAR 1637/38"},
        {"ABT 12 MAR 1699/1700", nullptr},  // the second year is of another century
        {"BEF 12 MAR 1637/1638", nullptr},
        {"12 MAR 11637/1638", nullptr},     // not a year of four digits
        {"FROM 1900 TO 1910", nullptr},
        {"123456789012345", "123456789012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const std::optional<std::string> fitting = FittingDate(c.date);
        if (c.fitting == nullptr) {
            EXPECT_FALSE(fitting.has_value()) << fitting.value_or("");
        } else {
            EXPECT_EQ(fitting, std::optional<std::string>(c.fitting));
        }
    }
}

TEST(GedcomLongDates, ADualYearFitsAndALongerDateGoesToTheNoteAndTheRejectedLines) {
    const std::string file =
        "0 HEAD\r\n1 CHAR ANSI\r\n"
        "0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n1 BIRT\r\n2 DATE 12 MAR 1637/1638\r\n"
        "1 DEAT\r\n2 DATE BET 1 JAN 1700 AND 31 DEC 1701\r\n1 FAMS @F1@\r\n"
        "0 @F1@ FAM\r\n1 WIFE @I1@\r\n1 MARR\r\n2 DATE FROM 1 MAY 1660 TO 1661\r\n"
        "0 TRLR\r\n";
    Database db;
    const GedcomImportResult result = ImportGedcomBytes(db, file);
    ASSERT_EQ(result.status, GedcomImportResult::Status::Imported);
    const tperson& ann = *db.Person(1);
    EXPECT_EQ(ann.Events[kBirth].Date.String(), "12 MAR 1637/38");
    EXPECT_EQ(ann.Events[kDeath].Date.String(), "") << "no cut date";
    EXPECT_EQ(ann.Text(kPublicNote), "DEAT DATE BET 1 JAN 1700 AND 31 DEC 1701");
    EXPECT_EQ(db.Family(1)->Events[kMarriage].Date.String(), "");
    EXPECT_EQ(db.Family(1)->Texts[kFamilyNote].String(), "MARR DATE FROM 1 MAY 1660 TO 1661");
    ASSERT_EQ(result.rejected, 2);
    EXPECT_NE(result.rejectedLines[0].find("BET 1 JAN 1700 AND 31 DEC 1701"), std::string::npos);
    EXPECT_NE(result.rejectedLines[1].find("FROM 1 MAY 1660 TO 1661"), std::string::npos);
}

}  // namespace
}  // namespace kinreed
