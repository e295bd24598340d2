/*
 * Checks the readers and writers of stored persons, families and shared records against bytes put
 * together by hand. A record is read, its fields are compared, and it is written back, which must
 * give the same bytes except for the old memory addresses, which become zero. Lists are a count
 * followed by their records. The last tests spoil single numbers or cut the bytes short, and
 * expect CorruptData and a list left alone.
 */
#include "data/recordstream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/header.h"

namespace kinreed {
namespace {

using namespace std::string_literals;

// Little-endian bytes put together by hand, independent of the writers under test.
class Fixture {
public:
    // The value is shifted as an unsigned number, so a negative one gives its two's complement
    // bytes: -2 becomes FE FF FF FF.
    Fixture& I32(int32_t v) {
        for (int k = 0; k < 4; ++k) bytes_ += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    Fixture& U16(uint16_t v) {
        bytes_ += static_cast<char>(v & 0xFF);
        bytes_ += static_cast<char>(v >> 8);
        return *this;
    }
    Fixture& Byte(uint8_t v) {
        bytes_ += static_cast<char>(v);
        return *this;
    }
    // Callers pass literals with the s suffix, because a plain literal would end at its first zero
    // byte and lose the terminators.
    Fixture& Raw(std::string_view bytes) {
        bytes_.append(bytes);
        return *this;
    }
    // A char[16] date text.
    Fixture& Date(std::string_view text) {
        bytes_.append(text);
        // The text may have at most 16 characters, as the subtraction is unsigned and would wrap.
        // "1950" gets 12 zero bytes.
        bytes_.append(16 - text.size(), '\0');
        return *this;
    }
    Fixture& Zeros(size_t n) {
        bytes_.append(n, '\0');
        return *this;
    }
    Fixture& Ints(std::initializer_list<int32_t> values) {
        for (int32_t v : values) I32(v);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Works on its own copy, so one sound record can serve for many damaged ones. The offset needs
// four bytes after it.
std::string WithInt32(std::string bytes, size_t offset, int32_t value) {
    for (int k = 0; k < 4; ++k) bytes[offset + k] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * k)) & 0xFF);
    return bytes;
}

// Person 7 with two own families, a birth and a death, a note, five texts and two pictures.
// `address` fills the descriptor halves that held memory addresses.
std::string PersonBytes(int32_t address) {
    Fixture f;
    // The marker takes four bytes and the count two, so the integers start at byte 6. The 15
    // integers are the 13 fixed ones and two family numbers.
    f.Raw("PP\0\0"s).U16(15);
    f.Ints({7, 1, 2, 15, 3, 2, 9, 0, 6, 0, 0, 3, 1, 4, 5});
    f.Date("12-03-1901").Ints({1, 2});  // birth
    f.Zeros(24);                        // christening
    f.Date("1950").Ints({1, 0});        // death
    f.Zeros(3 * 24);
    f.Ints({6, 0, 0});
    // One length for each of the 15 texts, with the terminator counted: "Anna" has 5 and the date
    // 11. "Main" has 4 because it is stored without one. The texts follow in the same order, and
    // those of length 0 take no bytes.
    const int32_t lengths[15] = {5, 0, 11, 0, 1, 4, 0, 0, 0, 0, 0, 5, 0, 0, 0};
    for (int32_t length : lengths) f.I32(length).I32(length ? address : 0);
    f.Raw("Anna\0"s).Raw("15-06-2024\0"s).Raw("\0"s).Raw("Main").Raw("Berg\0"s);
    f.Ints({101, 102});
    return f.Bytes();
}
// Offsets in PersonBytes.
constexpr size_t kPersonInts = 6;
// 6 bytes of marker and count, 15 * 4 of integers, 6 * 24 of events and 3 * 4 of notes make 222.
// Each descriptor is a length and an address of four bytes each.
constexpr size_t kPersonDescriptors = 222;

// Family 4: husband 1, wife 2, children 5 and 6, a marriage, an end date, a note and a picture.
std::string FamilyBytes(int32_t address) {
    Fixture f;
    f.Raw("FF\0\0"s);
    // Husband, wife, child count and the family's own number come first, then the children. Unlike
    // a person, a family stores no count of integers: there are always 50, with room for 35
    // children.
    f.Ints({1, 2, 2, 4, 5, 6});
    f.Zeros(4 * 33);         // children 3..35
    f.Ints({1, 999, 1});     // end status, start status, picture count
    f.Zeros(4 * 8);
    f.Date("1900").Ints({3, 0});
    f.Zeros(24);
    f.Ints({0, 7, 0});
    f.Date("1950");
    f.I32(6).I32(address).I32(0).I32(0);
    f.Raw("Hello\0"s);
    f.I32(55);
    return f.Bytes();
}
constexpr size_t kFamilyInts = 4;
// 4 bytes of marker, 50 * 4 of integers, two events of 24, three notes and an end date of 16 make
// 280.
constexpr size_t kFamilyDescriptors = 280;

// Place A12 "Aarhus" with one picture and no long text.
std::string SharedBytes(int32_t address) {
    Fixture f;
    // Three descriptors for title, long text and change date take 24 bytes, and the fields after
    // them 23, so the texts start at byte 47.
    f.I32(7).I32(address).I32(0).I32(0).I32(11).I32(address);
    f.U16(1).I32(12).Byte(1).Ints({0, 9, 0, 0});
    f.Raw("Aarhus\0"s).Raw("15-06-2024\0"s);
    return f.Bytes();
}

// Gives the writer a fresh buffer, so the result holds this one record and can be compared as a
// whole.
template <class Record>
std::string Written(void (*write)(ByteWriter&, const Record&), const Record& record) {
    ByteWriter out;
    write(out, record);
    return out.Data();
}

TEST(RecordStream, ReadsAHandWrittenPerson) {
    const std::string bytes = PersonBytes(0x12345678);
    ByteReader in(bytes);
    std::unique_ptr<tperson> p = ReadPerson(in);
    // Being at the end shows that the reader took exactly the bytes of the record; in a list, one
    // byte too many or too few would spoil the next record.
    EXPECT_TRUE(in.AtEnd());

    EXPECT_EQ(p->Ints, (std::vector<int32_t>{7, 1, 2, 15, 3, 2, 9, 0, 6, 0, 0, 3, 1, 4, 5}));
    EXPECT_EQ(p->ID(), 7);
    EXPECT_TRUE(p->IsMale());
    EXPECT_EQ(p->ParentFamily(), 3);
    EXPECT_EQ(p->FamilyCount(), 2);
    // Families count from 1 and follow the 13 fixed integers, so family 2 is integer 14.
    EXPECT_EQ(p->FamilyAt(2), 5);
    EXPECT_TRUE(p->Living());
    EXPECT_EQ(p->EventDate(kBirth).Text(), "12-03-1901");
    EXPECT_EQ(p->Events[kBirth].Place, 1);
    EXPECT_EQ(p->Events[kBirth].Source, 2);
    EXPECT_TRUE(p->EventDate(kChristening).IsEmpty());
    EXPECT_EQ(p->EventDate(kDeath).Text(), "1950");
    EXPECT_EQ(p->Events[kDeath].Place, 1);
    EXPECT_EQ(p->SharedNotes, (std::array<int32_t, 3>{6, 0, 0}));
    EXPECT_EQ(p->FirstName(), "Anna");
    EXPECT_EQ(p->Texts[kFirstName].Length(), 5);
    EXPECT_EQ(p->Text(kChangeDate), "15-06-2024");
    EXPECT_EQ(p->Texts[kRefNumber].Length(), 1);
    // A stored length of 1 is just the terminator: the text is empty, but its length is kept so
    // that it can be written back unchanged.
    EXPECT_TRUE(p->Texts[kRefNumber].IsEmpty());
    EXPECT_EQ(p->Texts[kAddress].Raw(), "Main");  // stored without its terminator and kept so
    EXPECT_EQ(p->LastName(), "Berg");
    EXPECT_EQ(p->Texts[kOccupation].Length(), 0);
    EXPECT_EQ(p->Refs, (std::vector<int32_t>{101, 102}));
}

TEST(RecordStream, PersonIsWrittenBackByteForByte) {
    const std::string bytes = PersonBytes(0x12345678);
    ByteReader in(bytes);
    std::unique_ptr<tperson> p = ReadPerson(in);
    const std::string written = Written(WritePerson, *p);
    EXPECT_EQ(written, PersonBytes(0));  // the address halves are written as zero

    ByteReader again(written);
    // A second round from the clean bytes must change nothing more.
    EXPECT_EQ(Written(WritePerson, *ReadPerson(again)), written);
}

TEST(RecordStream, ReadsAHandWrittenFamily) {
    const std::string bytes = FamilyBytes(0x12345678);
    ByteReader in(bytes);
    std::unique_ptr<tfamily> f = ReadFamily(in);
    EXPECT_TRUE(in.AtEnd());

    EXPECT_EQ(f->Husband(), 1);
    EXPECT_EQ(f->Wife(), 2);
    EXPECT_EQ(f->ChildCount(), 2);
    EXPECT_EQ(f->ID(), 4);
    EXPECT_EQ(f->ChildAt(1), 5);
    EXPECT_EQ(f->ChildAt(2), 6);
    // Only two children are counted, so a third is answered with 0 instead of an error.
    EXPECT_EQ(f->ChildAt(3), 0);
    EXPECT_EQ(f->EndStatus(), 1);
    EXPECT_EQ(f->Ints[kStartStatus], 999);
    // The accessor turns the stored 999 into 1, while the integer itself stays 999 and so survives
    // being written back.
    EXPECT_EQ(f->StartStatus(), 1);
    EXPECT_EQ(f->Events[kMarriage].Date.Text(), "1900");
    EXPECT_EQ(f->Events[kMarriage].Place, 3);
    EXPECT_TRUE(f->Events[kPreMarriage].Date.IsEmpty());
    EXPECT_EQ(f->SharedNotes, (std::array<int32_t, 3>{0, 7, 0}));
    EXPECT_EQ(f->EndDate.Text(), "1950");
    EXPECT_EQ(f->Texts[kFamilyNote].String(), "Hello");
    EXPECT_EQ(f->Texts[kFamilyPrivateNote].Length(), 0);
    EXPECT_EQ(f->Refs, (std::vector<int32_t>{55}));
}

TEST(RecordStream, FamilyIsWrittenBackByteForByte) {
    const std::string bytes = FamilyBytes(0x12345678);
    ByteReader in(bytes);
    const std::string written = Written(WriteFamily, *ReadFamily(in));
    EXPECT_EQ(written, FamilyBytes(0));

    ByteReader again(written);
    EXPECT_EQ(Written(WriteFamily, *ReadFamily(again)), written);
}

TEST(RecordStream, ReadsAHandWrittenSharedRecord) {
    const std::string bytes = SharedBytes(0x12345678);
    ByteReader in(bytes);
    std::unique_ptr<tcomdat> r = ReadShared(in);
    EXPECT_TRUE(in.AtEnd());

    // Raw keeps the terminator, which is why the expected text ends in a zero byte.
    EXPECT_EQ(r->Title().Raw(), "Aarhus\0"s);
    EXPECT_EQ(r->LongText.Length(), 0);
    EXPECT_EQ(r->ChangeDate.String(), "15-06-2024");
    EXPECT_EQ(r->Kind, kPlace);
    EXPECT_EQ(r->Serial, 12);
    EXPECT_EQ(r->InUse, 1);
    EXPECT_EQ(r->Pictures, (std::array<int32_t, 4>{0, 9, 0, 0}));
    EXPECT_EQ(r->SharedIdentifier(), "A12");
    EXPECT_TRUE(r->HasContent());
}

TEST(RecordStream, SharedRecordIsWrittenBackByteForByte) {
    const std::string bytes = SharedBytes(0x12345678);
    ByteReader in(bytes);
    const std::string written = Written(WriteShared, *ReadShared(in));
    EXPECT_EQ(written, SharedBytes(0));

    ByteReader again(written);
    EXPECT_EQ(Written(WriteShared, *ReadShared(again)), written);
}

TEST(RecordStream, PersonWithFewerIntegersReadsTheRestAsZero) {
    // Three integers: no texts, events or notes follow, and no pictures.
    const std::string bytes = Fixture().Raw("PP\0\0"s).U16(3).Ints({7, 1, 0}).Bytes();
    ByteReader in(bytes);
    std::unique_ptr<tperson> p = ReadPerson(in);
    EXPECT_TRUE(in.AtEnd());
    // The missing counts are taken as zero while reading, so nothing is looked for after byte 18.
    // The finished record then has its 13 integers, with its own counts of 15 texts, 6 events and
    // 3 notes.
    EXPECT_EQ(p->Ints, (std::vector<int32_t>{7, 1, 0, 15, 0, 0, 0, 0, 6, 0, 0, 3, 0}));
    EXPECT_EQ(p->Texts[kFirstName].Length(), 0);
}

TEST(RecordStream, PersonExtrasBeyondTheRecordAreDropped) {
    // 16 texts, 7 events and 4 notes; the last of each is read and dropped.
    Fixture f;
    // Integers 3, 8 and 11 hold the text, event and note counts, each one more than the record has
    // room for.
    f.Raw("PP\0\0"s).U16(13).Ints({7, 0, 0, 16, 0, 0, 0, 0, 7, 0, 0, 4, 0});
    for (int row = 0; row < 7; ++row) f.Date("1900").Ints({row + 1, 0});
    f.Ints({1, 2, 3, 4});
    // Only the first and the sixteenth text have a length. The sixteenth has nowhere to go, but
    // its two bytes must still be read, or the reader would not be at the end.
    for (int slot = 0; slot < 16; ++slot) f.I32(slot == 0 || slot == 15 ? 2 : 0).I32(0);
    f.Raw("a\0"s).Raw("z\0"s);
    ByteReader in(f.Bytes());
    std::unique_ptr<tperson> p = ReadPerson(in);
    EXPECT_TRUE(in.AtEnd());
    // The counts are brought down to what was kept; otherwise the writer would announce rows it
    // does not have.
    EXPECT_EQ(p->Ints[kPersonTextCount], 15);
    EXPECT_EQ(p->Ints[kPersonEventCount], 6);
    EXPECT_EQ(p->Ints[kPersonNoteCount], 3);
    EXPECT_EQ(p->Events[5].Place, 6);
    EXPECT_EQ(p->SharedNotes, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(p->FirstName(), "a");
    for (int slot = 1; slot < 15; ++slot) EXPECT_EQ(p->Texts[slot].Length(), 0) << slot;

    // Written back in the record's own shape.
    const std::string written = Written(WritePerson, *p);
    ByteReader again(written);
    std::unique_ptr<tperson> back = ReadPerson(again);
    EXPECT_TRUE(again.AtEnd());
    EXPECT_EQ(back->Ints, p->Ints);
    EXPECT_EQ(back->Events, p->Events);
}

TEST(RecordStream, PersonWithEightFamiliesIsStoredWith21Integers) {
    tperson p;
    p.SetInt(kPersonID, 3);
    for (int32_t family = 1; family <= 8; ++family) p.Ints.push_back(family * 10);
    p.SetInt(kPersonFamilyCount, 8);
    const std::string written = Written(WritePerson, p);
    // 13 fixed integers and 8 families make 21, which is 15 in hexadecimal, stored low byte first
    // right after the marker.
    EXPECT_EQ(written.substr(4, 2), "\x15\0"s);
    EXPECT_EQ(static_cast<int64_t>(written.size()), StoredSize(p));

    ByteReader in(written);
    std::unique_ptr<tperson> back = ReadPerson(in);
    EXPECT_EQ(back->Ints, p.Ints);
    EXPECT_EQ(back->FamilyAt(8), 80);
}

TEST(RecordStream, StoredSizesCountWhatIsWritten) {
    tperson p;
    p.Texts[kFirstName].Set("Anna");
    // This person has 13 integers, so the size is 7 integers or 28 bytes more than what is
    // written. With 21 integers, as in the test above, both agree.
    p.Refs = {1, 2, 3};
    // Persons are counted with at least 20 integers.
    EXPECT_EQ(StoredSize(p), static_cast<int64_t>(Written(WritePerson, p).size()) + 4 * 7);

    tfamily f;
    f.Texts[kFamilyPrivateNote].Set("Private");
    f.Refs = {4};
    // 280 bytes up to the descriptors and 16 for the two of them make the fixed 296. "Private"
    // with its terminator adds 8 and one picture 4.
    EXPECT_EQ(StoredSize(f), 296 + 8 + 4);
    EXPECT_EQ(StoredSize(f), static_cast<int64_t>(Written(WriteFamily, f).size()));
}

TEST(RecordStream, PictureCountsAreWrittenFromThePictureLists) {
    tperson p;
    // The stored count disagrees with the list on purpose. Written as 5, it would make the reader
    // look for three pictures that are not there.
    p.SetInt(kPersonRefCount, 5);
    p.Refs = {8, 9};
    const std::string personBytes = Written(WritePerson, p);
    ByteReader personIn(personBytes);
    std::unique_ptr<tperson> person = ReadPerson(personIn);
    EXPECT_TRUE(personIn.AtEnd());
    EXPECT_EQ(person->Ints[kPersonRefCount], 2);
    EXPECT_EQ(person->Refs, p.Refs);

    tfamily f;
    f.Ints[kFamilyRefCount] = 5;
    f.Refs = {8};
    const std::string familyBytes = Written(WriteFamily, f);
    ByteReader familyIn(familyBytes);
    std::unique_ptr<tfamily> family = ReadFamily(familyIn);
    EXPECT_TRUE(familyIn.AtEnd());
    EXPECT_EQ(family->Ints[kFamilyRefCount], 1);
    EXPECT_EQ(family->Refs, f.Refs);
}

TEST(RecordStream, ListsAreCountedAndReadInPlaceOfTheOldRecords) {
    DatabaseHeader header;
    // An unused slot is still a full record: 144 bytes of events, 12 of notes and 120 of
    // descriptors. It has to stay in the list so that later records keep their numbers.
    const std::string emptyPerson =
        Fixture().Raw("PP\0\0"s).U16(13).Ints({0, 0, 0, 15, 0, 0, 0, 0, 6, 0, 0, 3, 0}).Zeros(144 + 12 + 120).Bytes();
    const std::string bytes = Fixture().I32(2).Bytes() + PersonBytes(0) + emptyPerson +  //
                              Fixture().I32(1).Bytes() + FamilyBytes(0) +                //
                              Fixture().I32(1).Bytes() + SharedBytes(0);

    TPersonList persons;
    // The lists start out filled, and with more persons than the file has, to show that reading
    // replaces records and does not add to them.
    persons.Append(std::make_unique<tperson>());
    persons.Append(std::make_unique<tperson>());
    persons.Append(std::make_unique<tperson>());
    TFamilyList families;
    families.Append(std::make_unique<tfamily>());
    tcomdatlist shared(header);
    shared.AppendShared(kNote, "Old note");
    shared.AppendShared(kNote, "Another");

    ByteReader in(bytes);
    // The three lists share one reader and lie one after the other, so this order is fixed by the
    // bytes.
    ReadPersonList(in, persons);
    ReadFamilyList(in, families);
    ReadSharedList(in, shared);
    EXPECT_TRUE(in.AtEnd());

    ASSERT_EQ(persons.Count(), 2);
    EXPECT_EQ(persons.At(1)->LastName(), "Berg");
    EXPECT_FALSE(persons.At(2)->InUse());
    ASSERT_EQ(families.Count(), 1);
    EXPECT_EQ(families.At(1)->ID(), 4);
    ASSERT_EQ(shared.Count(), 1);
    // The search finds "Aarhus" whatever the case of its letters. A text that is not there gives
    // -1, as numbers start at 1.
    EXPECT_EQ(shared.FindShared(kPlace, "AARHUS"), 1);
    EXPECT_EQ(shared.FindShared(kNote, "Old note"), -1);
    EXPECT_EQ(header.Serial(kNote), 2);  // loading moves no counter

    ByteWriter back;
    WritePersonList(back, persons);
    WriteFamilyList(back, families);
    WriteSharedList(back, shared);
    // The fixtures were built with zero addresses, so the bytes can be compared without any
    // allowance.
    EXPECT_EQ(back.Data(), bytes);
}

enum class Reader { Person, Family, Shared, PersonList, FamilyList, SharedList };

// Runs one reader on fresh lists and drops the result, so a case in the table needs only a kind
// and its bytes.
void Read(Reader reader, const std::string& bytes) {
    DatabaseHeader header;
    tcomdatlist shared(header);
    TPersonList persons;
    TFamilyList families;
    ByteReader in(bytes);
    switch (reader) {
        case Reader::Person: ReadPerson(in); break;
        case Reader::Family: ReadFamily(in); break;
        case Reader::Shared: ReadShared(in); break;
        case Reader::PersonList: ReadPersonList(in, persons); break;
        case Reader::FamilyList: ReadFamilyList(in, families); break;
        case Reader::SharedList: ReadSharedList(in, shared); break;
    }
}

TEST(RecordStream, CorruptRecordsThrowCorruptData) {
    const std::string person = PersonBytes(0);
    const std::string family = FamilyBytes(0);
    const std::string record = SharedBytes(0);
    // Replaces one integer by its index. A family count of 3 is already too many here, since 13 +
    // 3 is more than the 15 integers stored.
    auto personInt = [&](int index, int32_t value) { return WithInt32(person, kPersonInts + 4 * index, value); };
    // With 4 integers before the children, 46 of them would just fill the 50 integers, so a child
    // count of 47 is the first to run past them.
    auto familyInt = [&](int index, int32_t value) { return WithInt32(family, kFamilyInts + 4 * index, value); };
    // The count is free to disagree with the records behind it, which is how the list cases are
    // made.
    auto counted = [](int32_t count, const std::string& records) { return Fixture().I32(count).Bytes() + records; };
    // Each case spoils one thing in a sound record. The marker cases write the other kind's
    // marker: 17990 is 4646 in hexadecimal, the bytes of "FF", and 20560 is "PP". The huge counts
    // must be refused without a multiplication overflowing: 1 << 28 texts of 8 bytes would be 2 to
    // the power of 31, one more than a 32-bit integer can hold.
    const struct {
        const char* what;
        Reader reader;
        std::string bytes;
    } cases[] = {
        {"person marker", Reader::Person, WithInt32(person, 0, 17990)},
        {"family count beyond the integers", Reader::Person, personInt(kPersonFamilyCount, 3)},
        {"negative family count", Reader::Person, personInt(kPersonFamilyCount, -1)},
        {"negative event count", Reader::Person, personInt(kPersonEventCount, -1)},
        {"huge event count", Reader::Person, personInt(kPersonEventCount, INT32_MAX)},
        {"negative note count", Reader::Person, personInt(kPersonNoteCount, -3)},
        {"negative text count", Reader::Person, personInt(kPersonTextCount, -15)},
        {"huge text count", Reader::Person, personInt(kPersonTextCount, 1 << 28)},
        {"negative person picture count", Reader::Person, personInt(kPersonRefCount, -1)},
        {"huge person picture count", Reader::Person, personInt(kPersonRefCount, 1000000)},
        {"negative text length", Reader::Person, WithInt32(person, kPersonDescriptors, -2)},
        {"text length beyond the end", Reader::Person, WithInt32(person, kPersonDescriptors, 100000)},
        {"person cut in its texts", Reader::Person, person.substr(0, 350)},
        {"person cut in its pictures", Reader::Person, person.substr(0, person.size() - 2)},
        {"integers beyond the end", Reader::Person, person.substr(0, 20)},
        {"family marker", Reader::Family, WithInt32(family, 0, 20560)},
        {"negative child count", Reader::Family, familyInt(kChildCount, -1)},
        {"child count beyond the integers", Reader::Family, familyInt(kChildCount, 47)},
        {"negative family picture count", Reader::Family, familyInt(kFamilyRefCount, -1)},
        {"huge family picture count", Reader::Family, familyInt(kFamilyRefCount, INT32_MAX)},
        {"family text length beyond the end", Reader::Family, WithInt32(family, kFamilyDescriptors, 500)},
        {"negative family text length", Reader::Family, WithInt32(family, kFamilyDescriptors + 8, -1)},
        {"family cut in its integers", Reader::Family, family.substr(0, 100)},
        {"family cut in its text", Reader::Family, family.substr(0, 300)},
        {"negative title length", Reader::Shared, WithInt32(record, 0, -1)},
        {"long text beyond the end", Reader::Shared, WithInt32(record, 8, 100)},
        {"shared record cut in its fields", Reader::Shared, record.substr(0, 40)},
        {"shared record cut in its texts", Reader::Shared, record.substr(0, 50)},
        {"huge person list", Reader::PersonList, counted(INT32_MAX, person)},
        {"negative person list", Reader::PersonList, counted(-1, person)},
        {"person list with a record missing", Reader::PersonList, counted(2, person + person.substr(0, 10))},
        {"huge family list", Reader::FamilyList, counted(1000, family)},
        {"negative family list", Reader::FamilyList, counted(-5, family)},
        {"huge shared list", Reader::SharedList, counted(INT32_MAX, record)},
        {"shared list with a record missing", Reader::SharedList, counted(2, record)},
    };
    for (const auto& c : cases) EXPECT_THROW(Read(c.reader, c.bytes), CorruptData) << c.what;
}

TEST(RecordStream, FailedListReadLeavesTheListAsItWas) {
    TPersonList persons;
    persons.Append(std::make_unique<tperson>());
    persons.At(1)->SetInt(kPersonID, 1);
    // The count promises two persons but only one follows. The first is read without trouble
    // before the second fails, so the reader may not touch the caller's list until all records are
    // in.
    const std::string bytes = Fixture().I32(2).Bytes() + PersonBytes(0);
    ByteReader in(bytes);
    EXPECT_THROW(ReadPersonList(in, persons), CorruptData);
    ASSERT_EQ(persons.Count(), 1);
    EXPECT_EQ(persons.At(1)->ID(), 1);
}

}  // namespace
}  // namespace kinreed
