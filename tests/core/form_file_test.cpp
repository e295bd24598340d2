// The form file: every object kind written and read back byte for byte, the layout of the
// header and the records, older files, and files that are damaged, cut short or foreign.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "app/binaryio.h"
#include "app/langtext.h"
#include "designer/formentries.h"
#include "designer/formfile.h"
#include "temp_folder.h"

namespace kinreed::test {
namespace {

// Derives each field from the seed so that neighbouring objects get different fonts and a mixed-up
// record shows. Seed 3 gives colour 3, size 11, bold, italic without underline, line width 3 and
// relative 4. The remainders keep colours within 0 to 19 and relatives within 1 to 31.
FormFont SampleFont(int seed) {
    FormFont font;
    font.Colour = seed % 20;
    font.Face = "Face" + std::to_string(seed);
    font.Size = static_cast<int16_t>(8 + seed);
    font.Weight = seed % 2 ? kBoldWeight : kNormalWeight;
    font.Format = static_cast<int16_t>(kDefaultFormat | (seed % 3));
    font.Italic = seed % 2;
    font.Underline = (seed + 1) % 2;
    font.LineWidth = static_cast<int16_t>(seed % 5);
    font.Relative = 1 + seed % 31;
    return font;
}

// Fills in the common fields before the list takes ownership, then returns the same object under
// its own type, so callers can go on setting fields such as Picture or the template. The cast
// holds because Add returns the object just handed over.
template <class Object>
Object& Place(FormDocument& form, std::unique_ptr<Object> object, int column, int row, int seed) {
    object->Column = column;
    object->Row = row;
    object->Font = SampleFont(seed);
    return static_cast<Object&>(form.Objects.Add(std::move(object)));
}

// A form holding one object of every kind, each with values of its own.
FormDocument EveryKind() {
    // The new document brings its own start and stop markers. With the eleven objects added below
    // it holds thirteen, of twelve types, since the data field and the person's picture share one.
    FormDocument form;
    form.Header.Title = "Every kind";
    form.Header.FirstRegionRow = 4;
    form.Header.RowsBelowStop = 20;
    form.Header.StopRow = 128;
    form.Header.Orientation = kLandscape;
    form.Header.DefaultFont = SampleFont(3);
    form.Header.Continuous = true;
    Place(form, std::make_unique<ttextobject>("Name:"), 2, 5, 1).Width = 9;
    auto& field = Place(form, std::make_unique<tpdatobject>(2, 140, "First name"), 12, 5, 2);
    field.Width = 20;
    field.Height = 2;
    Place(form, std::make_unique<tpdatobject>(6, kPersonPictureCode, "Picture"), 60, 5, 4);
    Place(form, std::make_unique<tframeobject>(5, kRectangleCode, "Rectangle"), 1, 4, 5).Height = 7;
    auto& logo = Place(form, std::make_unique<tlogoobject>(), 70, 0, 6);
    logo.Picture = 4711;
    auto& text = Place(form, std::make_unique<tlongobject>(), 2, 12, 7);
    text.SetTemplate("Born \\2\\{ in \\3\\}.");
    Place(form, std::make_unique<tlinefreeobj>(), 0, 9, 8);
    auto& family = Place(form, std::make_unique<tfrepeatobject>(), 0, 20, 9);
    // The end takes its row from the start, five lower, so the family group spans rows 20 to 25
    // and the child group 21 to 26. The overlap matters to the test that ties ends to starts.
    form.Objects.Add(NewRepeatEnd(family));
    auto& child = Place(form, std::make_unique<tcrepeatobject>(), 0, 21, 10);
    form.Objects.Add(NewRepeatEnd(child));
    return form;
}

TEST(FormFile, EveryObjectKindReadsBackByteForByte) {
    FormDocument form = EveryKind();
    const std::string bytes = WriteForm(form);
    FormDocument read;
    ASSERT_TRUE(ReadForm(bytes, read).ok);
    EXPECT_EQ(read.Header, form.Header);
    ASSERT_EQ(read.Objects.Count(), form.Objects.Count());
    // Objects can be compared by index because WriteForm sorts the document it is given, so form
    // is by now in the same order as the file.
    for (size_t i = 0; i < form.Objects.Count(); ++i) {
        EXPECT_EQ(read.Objects[i].TypeCode(), form.Objects[i].TypeCode()) << i;
        EXPECT_EQ(read.Objects[i].Font, form.Objects[i].Font) << i;
    }
    // Writing the copy again covers what the loop leaves out, such as positions, sizes and labels:
    // a field lost in reading would change the bytes.
    EXPECT_EQ(WriteForm(read), bytes);
    std::set<int> types;
    for (const auto& object : read.Objects) {
        types.insert(object->TypeCode());
        if (const auto* text = dynamic_cast<const tlongobject*>(object.get()))
            EXPECT_EQ(text->Template(), "Born \\2\\{ in \\3\\}.");
        if (const auto* logo = dynamic_cast<const tlogoobject*>(object.get())) EXPECT_EQ(logo->Picture, 4711);
    }
    EXPECT_EQ(types.size(), 12u);  // every type code of the file
}

// The offsets add up from the field sizes. The title starts at 18 and takes 81 bytes, so the
// default font starts at 99. A font record is 53 bytes: colour 4, face 33, six words 12 and
// relative 4. That puts the Continuous byte at 152, the list marker at 153, the object count at
// 155 and the first record at 161.
TEST(FormFile, HeaderAndRecordsLieWhereTheFormatSays) {
    FormDocument form;
    form.Header.Title = "Card";
    form.Header.FirstRegionRow = 3;
    form.Header.RowsBelowStop = 7;
    form.Header.StopRow = 140;
    form.Header.Continuous = true;
    auto& logo = form.Objects.Add(std::make_unique<tlogoobject>());
    logo.Row = 1;
    // Four different bytes, so a wrong byte order or a shortened number would show.
    static_cast<tlogoobject&>(logo).Picture = 0x01020304;
    auto& text = static_cast<tlongobject&>(form.Objects.Add(std::make_unique<tlongobject>()));
    text.Row = 2;
    text.SetTemplate("abc");
    const std::string bytes = WriteForm(form);
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_EQ(GetUInt16(p), 20);
    EXPECT_EQ(GetUInt16(p + 2), 3);
    EXPECT_EQ(GetUInt16(p + 4), 7);
    EXPECT_EQ(GetUInt16(p + 6), 140);
    EXPECT_EQ(GetUInt16(p + 8), 1);
    EXPECT_EQ(GetZeroString(p + 18, 81), "Card");
    EXPECT_EQ(GetZeroString(p + 99 + 4, 33), "Arial");
    EXPECT_EQ(GetUInt16(p + 99 + 37), 10);    // size
    EXPECT_EQ(GetUInt16(p + 99 + 41), 36);    // format
    EXPECT_EQ(GetInt32(p + 99 + 49), 1);      // relative
    EXPECT_EQ(p[152], 1);
    EXPECT_EQ(GetUInt16(p + 153), 1004);
    EXPECT_EQ(GetUInt16(p + 155), 4);         // start, logo, long text, stop
    // Sorted: the start marker (row 0, rank 0), the logo (row 1), the long text, the stop marker (row 1000).
    size_t at = 161;
    EXPECT_EQ(GetUInt16(p + at), kStartType);
    // The part shared by all records is a type word, a font of 53 bytes and six words, 67 bytes
    // together. A region marker has nothing after it.
    at += 2 + 53 + 12;
    EXPECT_EQ(GetUInt16(p + at), kLogoType);
    EXPECT_EQ(GetUInt16(p + at + 2 + 53 + 2), 1);  // its row
    EXPECT_EQ(GetZeroString(p + at + 2 + 65, 81), "LOGO");
    EXPECT_EQ(p[at + 2 + 65 + 81], '7');
    EXPECT_EQ(GetInt32(p + at + 2 + 65 + 82), 0x01020304);
    // After the shared part a logo has its label of 81 bytes and then 21 more, which begin with
    // the '7' and the picture number.
    at += 2 + 65 + 81 + 21;
    EXPECT_EQ(GetUInt16(p + at), kLongType);
    EXPECT_EQ(GetUInt16(p + at + 2 + 65 + 81), 4);  // "abc" and its zero
    EXPECT_EQ(bytes.substr(at + 2 + 65 + 81 + 6, 4), std::string("abc\0", 4));
    // The template follows its length word and four further bytes, and its stored length counts
    // the closing zero.
    at += 2 + 65 + 81 + 6 + 4;
    EXPECT_EQ(GetUInt16(p + at), kStopType);
    // The stop marker is the last record, so the file ends right after its 67 bytes.
    EXPECT_EQ(bytes.size(), at + 2 + 65);
}

// A version-19 file by hand: 49-byte font records, no relative numbers.
std::string OldForm() {
    // Builds the bytes without WriteForm, which writes version 20 and so cannot produce this
    // layout. The order of the calls is the file layout: header words, title, font, Continuous
    // byte, list marker, count, then the records.
    ByteWriter out;
    out.UInt16(19);
    for (int value : {2, 5, 100, 1}) out.UInt16(static_cast<uint16_t>(value));
    out.Zeros(8);
    std::string title(81, '\0');
    title.replace(0, 3, "Old");
    out.Bytes(title);
    // Colour 4, face 33 and six words 12 make the 49 bytes of the old record; the four bytes of
    // the relative are missing.
    const auto font = [&out] {
        out.Int32(4);
        std::string face(33, '\0');
        face.replace(0, 5, "Arial");
        out.Bytes(face);
        for (int value : {12, 700, 36, 0, 0, 0}) out.UInt16(static_cast<uint16_t>(value));
    };
    font();
    out.Byte(1);
    out.UInt16(1004);
    // Counts the entry of unknown type as well, so four are announced and three objects come out
    // of reading.
    out.UInt16(4);
    out.Zeros(4);
    const auto base = [&](int type, int column, int row, int kind, int code) {
        out.UInt16(static_cast<uint16_t>(type));
        font();
        for (int value : {column, row, 0, 0, kind, code}) out.UInt16(static_cast<uint16_t>(value));
    };
    base(kStartType, 0, 0, kStartKind, 0);
    // Column 65535 is a 16-bit -1, which the reader has to bring back to the grid's first column.
    base(kDataType, 65535, 7, 2, 1);
    out.Bytes(std::string(81, '\0'));
    out.UInt16(1099);  // a type this program does not know: no record follows
    out.UInt16(kStopType);
    font();
    for (int value : {1000, 1000, 1, 1, kStopKind, 0}) out.UInt16(static_cast<uint16_t>(value));
    return out.Data();
}

TEST(FormFile, OlderFilesHaveShortFontsAndEveryRelativeIsThePerson) {
    const std::string bytes = OldForm();
    FormDocument form;
    const FormOutcome outcome = ReadForm(bytes, form);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(form.Header.Title, "Old");
    EXPECT_EQ(form.Header.FirstRegionRow, 2);
    EXPECT_TRUE(form.Header.Continuous);
    EXPECT_EQ(form.Header.DefaultFont.Relative, 1);
    EXPECT_EQ(form.Header.DefaultFont.Weight, 700);
    ASSERT_EQ(form.Objects.Count(), 3u);
    EXPECT_EQ(form.Objects[1].TypeCode(), kDataType);
    EXPECT_EQ(form.Objects[1].Column, 0);  // 65535 reads as 0
    EXPECT_EQ(form.Objects[1].Row, 7);
    // The old records hold no relative, so reading must supply 1 for each object.
    for (const auto& object : form.Objects) EXPECT_EQ(object->Font.Relative, 1);
    // Saving writes version 20 with full font records.
    const std::string saved = WriteForm(form);
    EXPECT_EQ(GetUInt16(reinterpret_cast<const uint8_t*>(saved.data())), 20);
    // Header 153, list head 8, three records of 67 and the data field's label of 81 make 443
    // bytes. The unknown entry is not written back.
    EXPECT_EQ(saved.size(), 153 + 8 + 3 * (2 + 65) + 81);
}

// Tries each length from 0 to one byte short of the whole, so the cut falls once at every
// position, inside fields as well as between records. The same document is reused throughout, so a
// read that changed it before failing would show at the next assertion.
TEST(FormFile, EveryCutShortFileIsRefusedAndChangesNothing) {
    SetLanguageTexts({{2202, "Damaged form:"}});
    FormDocument source = EveryKind();
    const std::string bytes = WriteForm(source);
    FormDocument form;
    form.Header.Title = "Kept";
    for (size_t length = 0; length < bytes.size(); ++length) {
        const FormOutcome outcome = ReadForm(std::string_view(bytes).substr(0, length), form, "x.KRF");
        ASSERT_FALSE(outcome.ok) << length;
        ASSERT_EQ(form.Header.Title, "Kept");
        ASSERT_EQ(form.Objects.Count(), 2u);
    }
    // A search with rfind from position 0 can match at the start alone, so this tests the
    // beginning of the message. The first 100 bytes include a valid version and title, which is
    // why the file counts as damaged and not as foreign.
    EXPECT_EQ(ReadForm(bytes.substr(0, 100), form, "x.KRF").message.rfind("Damaged form: x.KRF (", 0), 0u);
}

TEST(FormFile, DamagedAndForeignFilesAreRefused) {
    SetLanguageTexts({{2201, "Not a form:"}, {2202, "Damaged form:"}});
    FormDocument source = EveryKind();
    const std::string good = WriteForm(source);
    // Works on a copy, so each case differs from the good file in its own bytes alone.
    const auto patched = [&good](size_t at, std::initializer_list<uint8_t> values) {
        std::string bytes = good;
        for (uint8_t value : values) bytes[at++] = static_cast<char>(value);
        return bytes;
    };
    struct Case {
        std::string name;
        std::string bytes;
        std::string message;
    };
    // Six bytes lie between the start of the length field and the text: the length word itself and
    // four more.
    const size_t longText = good.find("Born \\2\\") - 6;  // the template's length
    // A wrong version or list marker means the file is not a form, while a fault after those is
    // damage. Numbers are stored low byte first: 0xEC, 0x04 reads as 1260 where 1004 belongs, and
    // 0x4B, 0x04 as 1099. The stop marker is the last 67 bytes, so its type lies at size - 67.
    const std::vector<Case> cases = {
        {"text file", "This is a letter, not a form.\r\n", "Not a form:"},
        {"newer version", patched(0, {21, 0}), "Not a form:"},
        {"list marker", patched(153, {0xEC, 0x04}), "Not a form:"},
        {"object count beyond the file", patched(155, {0xFF, 0xFF}), "Damaged form:"},
        {"template longer than the file", patched(longText, {0xFF, 0xFF}), "Damaged form:"},
        {"no stop marker", patched(good.size() - 67, {0x4B, 0x04}) /* type 1099 */, "Damaged form:"},
    };
    for (const Case& c : cases) {
        FormDocument form;
        form.Header.Title = "Kept";
        const FormOutcome outcome = ReadForm(c.bytes, form);
        EXPECT_FALSE(outcome.ok) << c.name;
        EXPECT_EQ(outcome.message.rfind(c.message, 0), 0u) << c.name << ": " << outcome.message;
        EXPECT_EQ(form.Header.Title, "Kept") << c.name;
    }
}

TEST(FormFile, SavingSortsByRowColumnAndRank) {
    FormDocument form;
    // Removes the markers a new document comes with, so the test decides the order in which
    // everything is added.
    form.Objects.Clear();
    form.Objects.Add(std::make_unique<tstopobject>());
    auto& below = form.Objects.Add(std::make_unique<ttextobject>("b"));
    below.Row = 5;
    auto& right = form.Objects.Add(std::make_unique<ttextobject>("r"));
    right.Row = 4;
    right.Column = 9;
    // The end is added before its start and shares row 4 and column 0 with it, so neither position
    // nor order of adding can put the start first; the rank must.
    auto& end = form.Objects.Add(std::make_unique<tcrepeatstop>());
    end.Row = 4;
    auto& start = form.Objects.Add(std::make_unique<tcrepeatobject>());
    start.Row = 4;
    form.Objects.Add(std::make_unique<tstartobject>());
    // Called for its effect on the document: the sorting is done on form.Objects itself, and the
    // returned bytes are not needed.
    WriteForm(form);
    std::vector<int> order;
    for (const auto& object : form.Objects) order.push_back(object->TypeCode());
    EXPECT_EQ(order, (std::vector<int>{kStartType, kChildRepeatType, kChildRepeatEndType, kTextType, kTextType, kStopType}));
}

TEST(FormFile, ReadingTiesEveryRepeatEndToItsStart) {
    FormDocument form = EveryKind();
    FormDocument read;
    ASSERT_TRUE(ReadForm(WriteForm(form), read).ok);
    int tied = 0;
    for (const auto& object : read.Objects) {
        const auto* marker = dynamic_cast<const tlinefreeobj*>(object.get());
        if (!marker || !marker->IsRepeatEnd()) continue;
        ASSERT_NE(marker->Partner, nullptr);
        EXPECT_EQ(marker->Partner->Partner, marker);
        // The groups overlap, so this distance exposes a wrong pairing: the family start at 20
        // with the child end at 26 would give 6, and the child start at 21 with the family end at
        // 25 would give 4.
        EXPECT_EQ(marker->Partner->Row + 5, marker->Row);
        ++tied;
    }
    // Without this count the test would also pass if reading had dropped the end markers.
    EXPECT_EQ(tied, 2);
}

TEST(FormFile, AFailedSaveKeepsTheOldFile) {
    TempFolder folder;
    SetLanguageTexts({{2203, "Not saved:"}});
    FormDocument form = EveryKind();
    ASSERT_TRUE(SaveFormFile(folder.File("a.KRF"), form).ok);
    const std::string before = folder.Read("a.KRF");
    FormDocument loaded;
    ASSERT_TRUE(LoadFormFile(folder.File("a.KRF"), loaded).ok);
    EXPECT_EQ(loaded.Header.Title, "Every kind");
    // The folder "missing" does not exist, so the file cannot be created there and the save must
    // fail.
    const FormOutcome failed = SaveFormFile(folder.File("missing/a.KRF"), form);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message.rfind("Not saved:", 0), 0u);
    EXPECT_EQ(folder.Read("a.KRF"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Dir()), {}), 1);  // no temporary file left
}

// The extension matches in either case and other files are left out. A form that cannot be read is
// still listed, with an empty title, so three entries come from four files.
TEST(FormFile, FormListsOfferEveryFormOfTheFolder) {
    TempFolder folder;
    FormDocument form = EveryKind();
    ASSERT_TRUE(SaveFormFile(folder.File("b.KRF"), form).ok);
    form.Header.Title = "Second";
    ASSERT_TRUE(SaveFormFile(folder.File("a.krf"), form).ok);
    folder.Write("broken.KRF", "junk");
    folder.Write("other.txt", "junk");
    const std::vector<FormFileEntry> entries = ListFormFiles(folder.Dir());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].fileName, "a.krf");
    EXPECT_EQ(entries[0].title, "Second");
    EXPECT_EQ(entries[1].fileName, "b.KRF");
    EXPECT_EQ(entries[1].title, "Every kind");
    EXPECT_EQ(entries[2].title, "");
}

}  // namespace
}  // namespace kinreed::test
