// The demonstration family written as UTF-8: the file decodes as UTF-8 and every name
// with accented letters stands in it as it stands in the database.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/codepage.h"
#include "data/database.h"
#include "exchange/gedcomexport.h"
#include "exchange/gedcomimport.h"

namespace kinreed {
namespace {

// The text of strictly valid UTF-8; nothing when a byte sequence is not UTF-8.
std::optional<std::string> DecodeUtf8(std::string_view bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) return std::nullopt;
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        text.push_back(CodePointToCp1252(cp, '\x01'));
        i += length;
    }
    return text;
}

TEST(GedcomUtf8, TheDemonstrationFamilyKeepsEveryAccentedName) {
    Database db;
    ASSERT_EQ(ImportGedcomFile(db, KINREED_SOURCE_DIR "/demo/demo-family.ged").status,
              GedcomImportResult::Status::Imported);
    GedcomExportOptions options;
    options.charset = GedcomCharset::Utf8;
    const std::optional<std::string> file = WriteGedcom(db, options);
    ASSERT_TRUE(file.has_value());
    ASSERT_TRUE(file->starts_with("\xEF\xBB\xBF"));
    const std::optional<std::string> text = DecodeUtf8(std::string_view(*file).substr(3));
    ASSERT_TRUE(text.has_value()) << "not UTF-8";
    EXPECT_EQ(text->find('\x01'), std::string::npos) << "a character outside Windows-1252";

    int accented = 0;
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
        const tperson* person = db.Person(n);
        if (!person || !person->InUse()) continue;
        for (std::string_view name : {person->FirstName(), person->LastName()}) {
            const bool hasAccent = std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; });
            if (!hasAccent) continue;
            ++accented;
            EXPECT_NE(text->find(name), std::string::npos) << std::string(name);
        }
    }
    EXPECT_GE(accented, 5);  // the family has Scandinavian and German names
}

}  // namespace
}  // namespace kinreed
