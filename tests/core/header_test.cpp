/*
 * Checks the database header, a fixed block of bytes, by writing through its setters and looking
 * at the raw bytes, or by planting raw bytes and reading them through its getters. WordAt and
 * BytesAt read the block without the accessors, so an offset that is wrong in both setter and
 * getter still shows. The reset test has a fixture because the default captions come from the
 * global language texts, which are filled before the test and emptied after it.
 */
#include "data/header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/langtext.h"

namespace kinreed {
namespace {

// Low byte first: the bytes 34 12 read as 0x1234, whatever the byte order of the machine.
uint16_t WordAt(const DatabaseHeader& header, size_t offset) {
    return static_cast<uint16_t>(header.Bytes()[offset] | header.Bytes()[offset + 1] << 8);
}

// Takes an explicit count, so zero bytes are kept and a test can compare a terminator too.
std::string BytesAt(const DatabaseHeader& header, size_t offset, size_t count) {
    return std::string(reinterpret_cast<const char*>(&header.Bytes()[offset]), count);
}

TEST(DatabaseHeader, IsStoredIn569Bytes) { EXPECT_EQ(DatabaseHeader().Bytes().size(), 569u); }

TEST(DatabaseHeader, WordsSitAtTheirOffsets) {
    DatabaseHeader header;
    header.SetNoteLength(0x1234);
    header.SetGridRow(0x2345);
    header.SetDateFormat(7);
    header.SetSerial(1, 0x0456);
    header.SetSerial(2, 0x0567);
    // The high bit is set, so a getter that returned a signed word would give -2 here.
    header.SetSerial(3, 0xFFFE);
    const struct {
        size_t offset;
        uint16_t value;
    } words[] = {{162, 0x1234}, {170, 0x2345}, {172, 7}, {174, 0x0456}, {176, 0x0567}, {178, 0xFFFE}};
    for (const auto& w : words) EXPECT_EQ(WordAt(header, w.offset), w.value) << "offset " << w.offset;

    EXPECT_EQ(header.NoteLength(), 0x1234);
    EXPECT_EQ(header.GridRow(), 0x2345);
    EXPECT_EQ(header.DateFormat(), 7);
    EXPECT_EQ(header.Serial(1), 0x0456);
    EXPECT_EQ(header.Serial(2), 0x0567);
    EXPECT_EQ(header.Serial(3), 0xFFFE);
    // Kinds without a counter neither read nor write one.
    header.SetSerial(4, 9);
    header.SetSerial(0, 9);
    EXPECT_EQ(header.Serial(4), 0);
    EXPECT_EQ(header.Serial(0), 0);
    // Counter n sits at 172 + 2n, so a fourth one would land at 180.
    EXPECT_EQ(WordAt(header, 180), 0);
    EXPECT_EQ(WordAt(header, 168), 0);
}

TEST(DatabaseHeader, VersionIsReadFromOffset168) {
    DatabaseHeader header;
    header.Bytes()[168] = 0x0A;  // 6666 = 0x1A0A
    header.Bytes()[169] = 0x1A;
    EXPECT_EQ(header.Version(), 6666);
}

TEST(DatabaseHeader, TitleAndAuthorAreLengthPrefixedStrings) {
    DatabaseHeader header;
    header.SetTitle("Family");
    header.SetAuthor("Ann");
    // The literal is split because F and a are hex digits and would be read as part of the escape.
    EXPECT_EQ(BytesAt(header, 0, 7), std::string("\x06" "Family"));
    EXPECT_EQ(BytesAt(header, 81, 4), std::string("\x03" "Ann"));
    EXPECT_EQ(header.Title(), "Family");
    EXPECT_EQ(header.Author(), "Ann");

    // The title has a length byte and 80 characters, offsets 0 to 80; the author starts at 81.
    header.SetTitle(std::string(90, 'x'));
    EXPECT_EQ(header.Bytes()[0], 80);
    EXPECT_EQ(header.Title(), std::string(80, 'x'));
    EXPECT_EQ(header.Author(), "Ann");  // the cut title stays out of the author
}

TEST(DatabaseHeader, CaptionsAndPatternsAreZeroTerminatedSixteenByteFields) {
    DatabaseHeader header;
    for (int i = 1; i <= 6; ++i) header.SetCaption(i, "Caption" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) header.SetPattern(i, "Pat" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) {
        // Caption 6 starts at 329 and ends at 344, right before the first pattern at 345.
        size_t offset = 249 + 16 * static_cast<size_t>(i - 1);
        EXPECT_EQ(BytesAt(header, offset, 9), "Caption" + std::to_string(i) + '\0') << i;
        EXPECT_EQ(header.Caption(i), "Caption" + std::to_string(i));
    }
    for (int i = 1; i <= 3; ++i) {
        size_t offset = 345 + 16 * static_cast<size_t>(i - 1);
        EXPECT_EQ(BytesAt(header, offset, 5), "Pat" + std::to_string(i) + '\0') << i;
        EXPECT_EQ(header.Pattern(i), "Pat" + std::to_string(i));
    }

    // Of the 19 characters 15 are kept, as the sixteenth byte is the terminator.
    header.SetCaption(2, "A caption of twenty");
    EXPECT_EQ(header.Caption(2), "A caption of tw");
    EXPECT_EQ(header.Caption(3), "Caption3");
    EXPECT_EQ(header.Caption(0), "");
    EXPECT_EQ(header.Caption(7), "");
    EXPECT_EQ(header.Pattern(4), "");
}

class DatabaseHeaderReset : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguageTexts({{59, "Text one"},
                          {60, "Text two"},
                          {61, "Text three"},
                          {253, "Event one"},
                          {254, "A caption longer than fifteen"},
                          {269, "Engagement"}});
    }
    void TearDown() override { SetLanguageTexts({}); }
};

TEST_F(DatabaseHeaderReset, ClearsTheFieldsAndSetsTheDefaults) {
    DatabaseHeader header;
    // The filler tells bytes that Reset writes from bytes it leaves alone.
    std::fill(header.Bytes().begin(), header.Bytes().end(), uint8_t{0xAB});
    header.Reset();

    EXPECT_EQ(header.Title(), "");
    EXPECT_EQ(header.Author(), "");
    EXPECT_EQ(header.NoteLength(), 0);
    EXPECT_EQ(header.Version(), 6666);
    for (size_t offset = 170; offset < 249; ++offset) EXPECT_EQ(header.Bytes()[offset], 0) << "offset " << offset;
    EXPECT_EQ(header.GridRow(), 0);
    EXPECT_EQ(header.Serial(1), 0);

    const char* captions[] = {"Text one", "Text two", "Text three", "Event one", "A caption longe", "Engagement"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(header.Caption(i), captions[i - 1]) << i;
    EXPECT_EQ(header.Pattern(1), "+P");
    EXPECT_EQ(header.Pattern(2), "-P");
    // 377 is where the third pattern starts (345 + 32); from there on Reset keeps what was there.
    for (size_t offset = 377; offset < DatabaseHeader::kSize; ++offset)
        EXPECT_EQ(header.Bytes()[offset], 0xAB) << "offset " << offset;
}

}  // namespace
}  // namespace kinreed
