/*
 * Turns persons, families and shared records into a flat run of bytes and back. The layout has no
 * field names, so a writer and its reader must handle the same fields in the same order and width.
 * Texts are split: their lengths stand together in descriptors and the bytes follow later, so
 * readers keep the lengths in between. The list readers fill a fresh list and hand it over only
 * when the last record has been read, so a throw on corrupt data leaves the caller's list as it
 * was.
 */
#include "data/recordstream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

namespace {

constexpr int32_t kPersonMarker = 20560;  // "PP"
constexpr int32_t kFamilyMarker = 17990;  // "FF"
// Bytes WriteEvent produces for one row: the raw date and two 4-byte numbers. It serves to check
// an event count against the bytes left, so it must follow any change to the row.
constexpr size_t kEventSize = 24;
constexpr size_t kTextDescriptorSize = 8;
// Smallest stored records: a person with no integers at all, a family with no texts
// and no pictures, a shared record with no texts.
constexpr size_t kMinimumPersonSize = 6;
constexpr size_t kMinimumFamilySize = 296;
// Three descriptors take 24 bytes, kind 2, serial 4 and the in-use byte 1, which makes 31; the
// picture numbers take the other 16.
constexpr size_t kMinimumSharedSize = 47;
// A person's integer count is stored in 16 bits and covers the fixed block plus one integer for
// each own family, so this is the highest family count that still fits.
constexpr int32_t kMaxFamilyCount = UINT16_MAX - tperson::kFixedInts;

void WriteEvent(ByteWriter& out, const EventRow& event) {
    const auto& date = event.Date.Raw();
    out.Bytes(std::string_view(date.data(), date.size()));
    out.Int32(event.Place);
    out.Int32(event.Source);
}

EventRow ReadEvent(ByteReader& in) {
    EventRow event;
    std::string date = in.Bytes(DateField::kSize);
    std::copy(date.begin(), date.end(), event.Date.Raw().begin());
    event.Place = in.Int32();
    event.Source = in.Int32();
    return event;
}

// The descriptor's second half held a memory address; it is written as zero.
void WriteTextDescriptor(ByteWriter& out, const TextBlock& text) {
    out.Int32(text.Length());
    out.Int32(0);
}

void WriteTextBytes(ByteWriter& out, const TextBlock& text) { out.Bytes(text.Raw()); }

// A stored text length: it must fit in what is left of the file.
int32_t ReadTextLength(ByteReader& in) {
    int32_t length = in.Int32();
    if (length < 0 || static_cast<size_t>(length) > in.Remaining())
        in.Fail("impossible text length " + std::to_string(length));
    // Steps over the descriptor's second half without looking at it, so a file that still holds an
    // address there reads the same as one with a zero.
    in.Skip(4);
    return length;
}

TextBlock ReadText(ByteReader& in, int32_t length) {
    TextBlock text;
    if (length > 0) text.SetRaw(in.Bytes(static_cast<size_t>(length)));
    return text;
}

std::vector<int32_t> ReadRefs(ByteReader& in, int32_t count) {
    // The count is checked at 4 bytes a reference before the vector is sized by it, so a damaged
    // count cannot cause a huge allocation.
    std::vector<int32_t> refs(in.Count(count, 4, "picture reference"));
    for (int32_t& ref : refs) ref = in.Int32();
    return refs;
}

void WriteRefs(ByteWriter& out, const std::vector<int32_t>& refs) {
    for (int32_t ref : refs) out.Int32(ref);
}

}  // namespace

void WritePerson(ByteWriter& out, const tperson& person) {
    // Families past the 16-bit limit are left out, and the count written below is the clamped one,
    // so the record stays consistent in itself.
    const int32_t familyCount = std::clamp(person.FamilyCount(), 0, kMaxFamilyCount);
    const int32_t intCount = tperson::kFixedInts + familyCount;
    out.Int32(kPersonMarker);
    out.UInt16(static_cast<uint16_t>(intCount));
    for (int32_t i = 0; i < intCount; ++i) {
        // The integer block may be shorter than the count being written; the missing positions go
        // out as zero.
        int32_t value = i < static_cast<int32_t>(person.Ints.size()) ? person.Ints[i] : 0;
        // Counts that describe the data after the integers come from the containers and constants,
        // not from the person's own integers. A stale count there would make the reader lose its
        // place in the rest of the file.
        switch (i) {
            case kPersonRefCount: value = static_cast<int32_t>(person.Refs.size()); break;
            case kPersonTextCount: value = tperson::kTextCount; break;
            case kPersonEventCount: value = tperson::kEventCount; break;
            case kPersonNoteCount: value = tperson::kNoteCount; break;
            case kPersonFamilyCount: value = familyCount; break;
            default: break;
        }
        out.Int32(value);
    }
    for (const EventRow& event : person.Events) WriteEvent(out, event);
    for (int32_t note : person.SharedNotes) out.Int32(note);
    for (const TextBlock& text : person.Texts) WriteTextDescriptor(out, text);
    for (const TextBlock& text : person.Texts) WriteTextBytes(out, text);
    WriteRefs(out, person.Refs);
}

std::unique_ptr<tperson> ReadPerson(ByteReader& in) {
    if (in.Int32() != kPersonMarker) in.Fail("not a person record");
    auto person = std::make_unique<tperson>();
    const size_t intCount = in.Count(in.UInt16(), 4, "person integer");
    // Older writers may have stored fewer integers than the fixed block; the rest reads as zero.
    person->Ints.assign(std::max<size_t>(intCount, tperson::kFixedInts), 0);
    for (size_t i = 0; i < intCount; ++i) person->Ints[i] = in.Int32();
    const int32_t familyCount = person->FamilyCount();
    // The family numbers sit behind the fixed block, so the count may not exceed the integers
    // found there. With three integers past the block, 0 to 3 pass and 4 fails; a record no longer
    // than the block can have no families.
    if (familyCount < 0 || static_cast<size_t>(familyCount) > person->Ints.size() - tperson::kFixedInts)
        in.Fail("impossible family count " + std::to_string(familyCount));

    // Rows, notes and texts beyond the ones the record has are read and dropped.
    const size_t eventCount = in.Count(person->Ints[kPersonEventCount], kEventSize, "event");
    for (size_t i = 0; i < eventCount; ++i) {
        EventRow event = ReadEvent(in);
        if (i < person->Events.size()) person->Events[i] = event;
    }
    const size_t noteCount = in.Count(person->Ints[kPersonNoteCount], 4, "note");
    for (size_t i = 0; i < noteCount; ++i) {
        int32_t note = in.Int32();
        if (i < person->SharedNotes.size()) person->SharedNotes[i] = note;
    }
    // All lengths have to be read before the first text, because the descriptors stand together in
    // front of the text bytes. Texts that are dropped later must still be read to reach the
    // references.
    std::vector<int32_t> lengths(in.Count(person->Ints[kPersonTextCount], kTextDescriptorSize, "text"));
    for (int32_t& length : lengths) length = ReadTextLength(in);
    for (size_t i = 0; i < lengths.size(); ++i) {
        TextBlock text = ReadText(in, lengths[i]);
        if (i < person->Texts.size()) person->Texts[i] = std::move(text);
    }
    person->Refs = ReadRefs(in, person->Ints[kPersonRefCount]);

    // Until here these three held the file's counts, which the loops above needed. The arrays in
    // memory have fixed sizes, so the counts are now set to match them; the reference count
    // already agrees with the references read.
    person->Ints[kPersonTextCount] = tperson::kTextCount;
    person->Ints[kPersonEventCount] = tperson::kEventCount;
    person->Ints[kPersonNoteCount] = tperson::kNoteCount;
    return person;
}

void WriteFamily(ByteWriter& out, const tfamily& family) {
    out.Int32(kFamilyMarker);
    for (int i = 0; i < tfamily::kIntCount; ++i)
        out.Int32(i == kFamilyRefCount ? static_cast<int32_t>(family.Refs.size()) : family.Ints[i]);
    for (const EventRow& event : family.Events) WriteEvent(out, event);
    for (int32_t note : family.SharedNotes) out.Int32(note);
    const auto& endDate = family.EndDate.Raw();
    out.Bytes(std::string_view(endDate.data(), endDate.size()));
    for (const TextBlock& text : family.Texts) WriteTextDescriptor(out, text);
    for (const TextBlock& text : family.Texts) WriteTextBytes(out, text);
    WriteRefs(out, family.Refs);
}

std::unique_ptr<tfamily> ReadFamily(ByteReader& in) {
    if (in.Int32() != kFamilyMarker) in.Fail("not a family record");
    auto family = std::make_unique<tfamily>();
    // The whole block is read before any count in it is tested, since both the child count and the
    // reference count lie inside it.
    for (int32_t& value : family->Ints) value = in.Int32();
    // Nothing stops a 36th child, which then spills into the slots after the children;
    // only a count that reaches past the integer block is impossible.
    const int32_t childCount = family->ChildCount();
    if (childCount < 0 || childCount > tfamily::kIntCount - kFirstChild)
        in.Fail("impossible child count " + std::to_string(childCount));
    for (EventRow& event : family->Events) event = ReadEvent(in);
    for (int32_t& note : family->SharedNotes) note = in.Int32();
    std::string endDate = in.Bytes(DateField::kSize);
    std::copy(endDate.begin(), endDate.end(), family->EndDate.Raw().begin());
    std::array<int32_t, 2> lengths{};
    for (int32_t& length : lengths) length = ReadTextLength(in);
    for (size_t i = 0; i < lengths.size(); ++i) family->Texts[i] = ReadText(in, lengths[i]);
    family->Refs = ReadRefs(in, family->Ints[kFamilyRefCount]);
    return family;
}

void WriteShared(ByteWriter& out, const tcomdat& record) {
    // Title, long text and change date, in the order ReadShared expects. The same array drives the
    // descriptors and the bytes, which keeps the two runs in step.
    const TextBlock* texts[] = {&record.Title(), &record.LongText, &record.ChangeDate};
    for (const TextBlock* text : texts) WriteTextDescriptor(out, *text);
    out.UInt16(record.Kind);
    out.Int32(record.Serial);
    out.Byte(record.InUse);
    for (int32_t picture : record.Pictures) out.Int32(picture);
    for (const TextBlock* text : texts) WriteTextBytes(out, *text);
}

std::unique_ptr<tcomdat> ReadShared(ByteReader& in) {
    auto record = std::make_unique<tcomdat>();
    // A shared record has no marker, so its first bytes are the title's length. The lengths wait
    // in locals because the kind, serial, in-use byte and pictures come before the text bytes.
    const int32_t titleLength = ReadTextLength(in);
    const int32_t longTextLength = ReadTextLength(in);
    const int32_t changeDateLength = ReadTextLength(in);
    record->Kind = in.UInt16();
    record->Serial = in.Int32();
    record->InUse = in.Byte();
    for (int32_t& picture : record->Pictures) picture = in.Int32();
    record->title_ = ReadText(in, titleLength);
    record->LongText = ReadText(in, longTextLength);
    record->ChangeDate = ReadText(in, changeDateLength);
    return record;
}

void WritePersonList(ByteWriter& out, const TPersonList& list) {
    out.Int32(list.Count());
    // Every slot must hold a record, as the pointer is followed without a test. Deleted persons
    // are written too, since a person's position in the file becomes its number again on reading.
    for (const auto& person : list) WritePerson(out, *person);
}

void ReadPersonList(ByteReader& in, TPersonList& list) {
    const size_t count = in.Count(in.Int32(), kMinimumPersonSize, "person");
    TPersonList read;
    read.Reserve(count);
    // Appending in file order gives the records back their old numbers: the first one read becomes
    // number 1.
    for (size_t i = 0; i < count; ++i) read.Append(ReadPerson(in));
    list = std::move(read);
}

void WriteFamilyList(ByteWriter& out, const TFamilyList& list) {
    out.Int32(list.Count());
    for (const auto& family : list) WriteFamily(out, *family);
}

void ReadFamilyList(ByteReader& in, TFamilyList& list) {
    const size_t count = in.Count(in.Int32(), kMinimumFamilySize, "family");
    TFamilyList read;
    read.Reserve(count);
    for (size_t i = 0; i < count; ++i) read.Append(ReadFamily(in));
    list = std::move(read);
}

void WriteSharedList(ByteWriter& out, const tcomdatlist& list) {
    out.Int32(list.Count());
    for (int32_t n = 1; n <= list.Count(); ++n) WriteShared(out, *list.SharedAt(n));
}

void ReadSharedList(ByteReader& in, tcomdatlist& list) {
    const size_t count = in.Count(in.Int32(), kMinimumSharedSize, "shared record");
    std::vector<std::unique_ptr<tcomdat>> records;
    records.reserve(count);
    // Read into a separate vector for the same reason as the other lists: Assign is reached only
    // when all records were sound.
    for (size_t i = 0; i < count; ++i) records.push_back(ReadShared(in));
    list.Assign(std::move(records));
}

}  // namespace kinreed
