/*
 * Builds a complete database file in memory as a byte string, so that a test can state its records
 * in plain structs. File() starts an empty buffer, writes the version word and header where the
 * layout has them, then a list of persons and a list of families, each behind its own count. A
 * record goes out as a two-letter marker, a block of 16-bit integers that holds its counts, and
 * then the parts those counts announce. The layout given to the constructor decides whether
 * pictures are written as numbers or in full.
 */
#pragma once
// Files in the layouts of the program's older versions (4444, 5555 and the oldest
// format without version word), written field by field, for the tests of reading them.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/binaryio.h"
#include "data/bytestream.h"
#include "data/header.h"
#include "data/oldrecordstream.h"
#include "data/person.h"

namespace kinreed::test {

// Place and source texts are stored with their terminator; an empty text has length 0.
struct OldEvent {
    std::string Date;
    std::string Place;
    std::string Source;
};

struct OldPicture {
    uint8_t Kind = 10;
    std::string ShortName;
    bool NameZeroTerminated = false;  // the form of names that start with "W"
    // Picture() writes exactly Data.size() bytes and adds no terminator, so the test must put the
    // closing zero into the string itself.
    std::string Data;                 // type letter, then a zero-terminated description
    std::string FullPath;             // written for kind 13 only
};

struct OldPerson {
    uint16_t Id = 0;
    uint16_t Sex = 0;
    uint16_t ParentFamily = 0;
    uint16_t Mark = 0;
    uint16_t Living = 0;
    std::vector<uint16_t> Families;
    // They have no count of their own; they show only in the total number of integers written in
    // front of the person's block.
    std::vector<uint16_t> ExtraInts;       // stored after the family links
    std::vector<OldEvent> Events;          // EventCount rows
    // An empty string still takes a slot, with length 0 and no bytes, so the texts after it keep
    // their positions.
    std::vector<std::string> Texts;        // TextCount slots
    std::vector<int32_t> PictureNumbers;   // version 5555
    std::vector<OldPicture> Pictures;      // version 4444 and the oldest format
};

struct OldFamily {
    uint16_t Id = 0;
    uint16_t Husband = 0;
    uint16_t Wife = 0;
    // At most 36: they go to integers 4 to 39, and integer 40 is then set to the start status.
    std::vector<uint16_t> Children;
    uint16_t StartStatus = 0;
    OldEvent Marriage;
    std::string EndDate;
    // The texts, the references and the pre-marriage event are not in the oldest format.
    std::string Note;
    std::string PrivateNote;
    std::vector<int32_t> PictureNumbers;
    // Written for version 4444 only: 5555 stores numbers instead, and the oldest format ends the
    // record before this point.
    std::vector<OldPicture> Pictures;
    OldEvent PreMarriage;
};

class OldFileWriter {
public:
    explicit OldFileWriter(OldLayout layout) : layout_(layout) {}

    // Version word and header first, except in the oldest format.
    std::string File(const std::vector<OldPerson>& persons, const std::vector<OldFamily>& families,
                     const DatabaseHeader& header = DatabaseHeader()) {
        // A fresh buffer for each call, so one writer can produce several files in the same
        // layout.
        out_ = ByteWriter();
        if (layout_ != OldLayout::Oldest) {
            out_.UInt16(layout_ == OldLayout::Version4444 ? 4444 : 5555);
            const auto& bytes = header.Bytes();
            out_.Bytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        ListHeader(persons.size());
        for (const OldPerson& person : persons) Person(person);
        ListHeader(families.size());
        for (const OldFamily& family : families) Family(family);
        return out_.Data();
    }

private:
    // Eight bytes stand before the first record, even when the list is empty: a zero word, the
    // count and four zero bytes.
    void ListHeader(size_t count) {
        out_.UInt16(0);
        out_.UInt16(static_cast<uint16_t>(count));
        out_.Zeros(4);
    }

    void Marker(const char* twoLetters) { out_.Bytes(std::string_view(twoLetters, 2)); }

    // Counts the terminator: "Ribe" gives 5, an empty text 0. TextBytes() must write exactly this
    // many bytes, or whatever follows is read from the wrong place.
    static uint16_t LengthOf(const std::string& text) { return text.empty() ? 0 : static_cast<uint16_t>(text.size() + 1); }

    void TextBytes(const std::string& text) {
        if (text.empty()) return;
        out_.Bytes(text);
        out_.Byte(0);
    }

    // The fixed part of 30 bytes (18 + 2 + 4 + 2 + 4) comes first, then both texts. With place
    // "Ribe" and no source the lengths are 5 and 0, and the event takes 35 bytes.
    void Event(const OldEvent& event) {
        uint8_t date[18] = {};
        PutZeroString(date, sizeof date, event.Date);
        out_.Bytes(std::string_view(reinterpret_cast<const char*>(date), sizeof date));
        out_.UInt16(LengthOf(event.Place));
        out_.Zeros(4);
        out_.UInt16(LengthOf(event.Source));
        out_.Zeros(4);
        TextBytes(event.Place);
        TextBytes(event.Source);
    }

    // The lengths of all slots come first and the texts after them, not in pairs. For {"Ab", ""}
    // the lengths 3 and 0 go out, then the three bytes of "Ab".
    void Texts(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            out_.UInt16(LengthOf(text));
            out_.Zeros(4);
        }
        for (const std::string& text : texts) TextBytes(text);
    }

    void Picture(const OldPicture& picture) {
        out_.Byte(picture.Kind);
        out_.UInt16(static_cast<uint16_t>(picture.Data.size()));
        out_.Zeros(4);
        uint8_t name[14] = {};
        // Both forms fill the same 14 bytes, so the data behind the name starts at the same place
        // either way.
        if (picture.NameZeroTerminated)
            PutZeroString(name, sizeof name, picture.ShortName);
        else
            PutShortString(name, sizeof name - 1, picture.ShortName);
        out_.Bytes(std::string_view(reinterpret_cast<const char*>(name), sizeof name));
        out_.Bytes(picture.Data);
        // These 80 bytes come on top of the data length written above, which does not include
        // them.
        if (picture.Kind == 13) {
            uint8_t path[80] = {};
            PutShortString(path, sizeof path - 1, picture.FullPath);
            out_.Bytes(std::string_view(reinterpret_cast<const char*>(path), sizeof path));
        }
    }

    // Chooses the list by the same test as References(), so the count in the integer block agrees
    // with what is written later.
    template <class Record>
    size_t ReferenceCount(const Record& record) const {
        return layout_ == OldLayout::Version5555 ? record.PictureNumbers.size() : record.Pictures.size();
    }

    template <class Record>
    void References(const Record& record) {
        if (layout_ == OldLayout::Version5555)
            for (int32_t number : record.PictureNumbers) out_.Int32(number);
        else
            for (const OldPicture& picture : record.Pictures) Picture(picture);
    }

    void Person(const OldPerson& person) {
        // Collected in a vector first because the total goes out before the integers. Two families
        // and one extra integer make it kFixedInts + 3; fixed positions not set below stay 0.
        std::vector<uint16_t> ints(tperson::kFixedInts, 0);
        ints[kPersonID] = person.Id;
        ints[kPersonSex] = person.Sex;
        ints[kPersonRefCount] = static_cast<uint16_t>(ReferenceCount(person));
        ints[kPersonTextCount] = static_cast<uint16_t>(person.Texts.size());
        ints[kPersonParentFamily] = person.ParentFamily;
        ints[kPersonFamilyCount] = static_cast<uint16_t>(person.Families.size());
        ints[kPersonMark] = person.Mark;
        ints[kPersonEventCount] = static_cast<uint16_t>(person.Events.size());
        ints[kPersonLiving] = person.Living;
        ints.insert(ints.end(), person.Families.begin(), person.Families.end());
        ints.insert(ints.end(), person.ExtraInts.begin(), person.ExtraInts.end());

        Marker("PP");
        out_.UInt16(static_cast<uint16_t>(ints.size()));
        for (uint16_t value : ints) out_.UInt16(value);
        for (const OldEvent& event : person.Events) Event(event);
        Texts(person.Texts);
        References(person);
    }

    // Unlike a person, a family has no word for the number of its integers: the block is always 50
    // long.
    void Family(const OldFamily& family) {
        std::vector<uint16_t> ints(50, 0);
        ints[0] = family.Husband;
        ints[1] = family.Wife;
        ints[2] = static_cast<uint16_t>(family.Children.size());
        ints[3] = family.Id;
        std::copy(family.Children.begin(), family.Children.end(), ints.begin() + 4);
        ints[40] = family.StartStatus;
        ints[41] = static_cast<uint16_t>(ReferenceCount(family));

        Marker("FF");
        for (uint16_t value : ints) out_.UInt16(value);
        Event(family.Marriage);
        uint8_t endDate[16] = {};
        PutZeroString(endDate, sizeof endDate, family.EndDate);
        out_.Bytes(std::string_view(reinterpret_cast<const char*>(endDate), sizeof endDate));
        if (layout_ == OldLayout::Oldest) return;
        Texts({family.Note, family.PrivateNote});
        References(family);
        Event(family.PreMarriage);
    }

    OldLayout layout_;
    ByteWriter out_;
};

}  // namespace kinreed::test
