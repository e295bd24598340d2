/*
 * Reads the person and family lists of three older layouts and builds current records from them.
 * The stream is read strictly forward, so data that is not kept still has to be consumed, or
 * everything after it would be misread. Place and source texts become shared records while the
 * events are read. Version 5555 supplies picture references directly, while the other layouts fill
 * EmbeddedPictures, one vector per record, for a later conversion.
 */
#include "data/oldrecordstream.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/binaryio.h"
#include "data/header.h"

namespace kinreed {

namespace {

constexpr uint16_t kVersion4444 = 4444;
constexpr uint16_t kVersion5555 = 5555;

constexpr size_t kMarkerSize = 2;
constexpr size_t kListHeaderBefore = 2;  // the count sits at byte 2 of the list's 8 bytes
constexpr size_t kListHeaderAfter = 4;
constexpr size_t kDateSize = 18;
// The date's 18 bytes plus two groups of a 2-byte length and 4 skipped bytes: 18 + 2 * 6 = 30. The
// texts themselves follow and are not counted.
constexpr size_t kEventSize = 30;
constexpr size_t kTextDescriptorSize = 6;
// Place and source texts below this length field (the terminator counted) carry nothing worth a record.
constexpr uint16_t kShortestInlineText = 4;

// The marker and the word that counts the integers, which is what a person with no integers starts
// with.
constexpr size_t kMinimumPersonSize = kMarkerSize + 2;
constexpr size_t kOldestFamilySize = kMarkerSize + 2 * tfamily::kIntCount + kEventSize + DateField::kSize;
// Later families add two text descriptors and a second event, 2 * 6 + 30 = 42 bytes. Texts and
// pictures may be absent, so they do not count towards the minimum.
constexpr size_t kFamilySize = kOldestFamilySize + 2 * kTextDescriptorSize + kEventSize;

constexpr char kBlank = ' ';

// The text of stored bytes up to their terminator.
std::string UpToZero(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

// "Hans Peter Berg": the last word becomes the last name, with any blanks after it.
void SplitOldestName(tperson& person) {
    const std::string name = person.Texts[kFirstName].String();
    // Trailing blanks are passed over, so the blank found next is the one before the last word. In
    // "Hans Peter Berg" that is position 10, giving "Berg" and "Hans Peter". An empty or all-blank
    // name is left unchanged.
    const size_t lastWordEnd = name.find_last_not_of(kBlank);
    if (lastWordEnd == std::string::npos) return;
    const size_t blank = name.find_last_of(kBlank, lastWordEnd);
    if (blank == std::string::npos || name.find_first_not_of(kBlank) > blank) return;  // one word
    // Both parts are cut from the local copy, so setting one text cannot disturb the other.
    person.Texts[kLastName].Set(name.substr(blank + 1));
    person.Texts[kFirstName].Set(name.substr(0, blank));
}

class OldRecordReader {
public:
    OldRecordReader(ByteReader& in, OldLayout layout, tcomdatlist& shared) : in_(in), layout_(layout), shared_(shared) {}

    // 8 bytes instead of the int32 count.
    size_t ListCount(size_t minimumRecordSize, const char* what) {
        in_.Skip(kListHeaderBefore);
        const uint16_t count = in_.UInt16();
        in_.Skip(kListHeaderAfter);
        return in_.Count(count, minimumRecordSize, what);
    }

    size_t MinimumFamilySize() const { return layout_ == OldLayout::Oldest ? kOldestFamilySize : kFamilySize; }

    std::unique_ptr<tperson> ReadPerson(std::vector<EmbeddedPicture>& pictures) {
        in_.Skip(kMarkerSize);
        auto person = std::make_unique<tperson>();
        const size_t intCount = in_.Count(in_.UInt16(), 2, "person integer");
        // A record with fewer integers than the fixed part gets zeros for the rest, so the fixed
        // positions read below exist.
        person->Ints.assign(std::max<size_t>(intCount, tperson::kFixedInts), 0);
        for (size_t i = 0; i < intCount; ++i) person->Ints[i] = in_.UInt16();
        const int32_t familyCount = person->FamilyCount();
        // The links follow the fixed integers: with 13 fixed ones, 16 integers leave room for 3
        // families, and a count of 4 is refused.
        if (static_cast<size_t>(familyCount) > person->Ints.size() - tperson::kFixedInts)
            in_.Fail("impossible family count " + std::to_string(familyCount));
        // Integers after the family links meant nothing.
        person->Ints.resize(tperson::kFixedInts + familyCount);

        // Rows and texts beyond the ones the record has are read and dropped.
        const size_t eventCount = in_.Count(person->Ints[kPersonEventCount], kEventSize, "event");
        for (size_t i = 0; i < eventCount; ++i) {
            // A surplus event is still read to keep the stream in step, but it adds no shared
            // place or source.
            const bool kept = i < person->Events.size();
            EventRow event = ReadEvent(kept);
            if (kept) person->Events[i] = event;
        }
        std::vector<TextBlock> texts = ReadTexts(person->Ints[kPersonTextCount]);
        for (size_t i = 0; i < texts.size() && i < person->Texts.size(); ++i) person->Texts[i] = std::move(texts[i]);
        // The stored counts were needed to read the rows and texts; from here on they must
        // describe the fixed arrays of the current record, as the integrity check expects.
        person->Ints[kPersonTextCount] = tperson::kTextCount;
        person->Ints[kPersonEventCount] = tperson::kEventCount;
        // Old records have no shared notes; they stay 0.
        person->Ints[kPersonNoteCount] = tperson::kNoteCount;
        // The split needs the texts in place, because the oldest layout holds the whole name in
        // the first-name slot.
        if (layout_ == OldLayout::Oldest && person->InUse()) SplitOldestName(*person);

        ReadReferences(person->Ints[kPersonRefCount], person->Refs, pictures);
        // Embedded pictures leave Refs empty, so the count becomes 0 until they are converted.
        person->Ints[kPersonRefCount] = static_cast<int32_t>(person->Refs.size());
        return person;
    }

    std::unique_ptr<tfamily> ReadFamily(std::vector<EmbeddedPicture>& pictures) {
        in_.Skip(kMarkerSize);
        auto family = std::make_unique<tfamily>();
        for (int32_t& value : family->Ints) value = in_.UInt16();
        const int32_t childCount = family->ChildCount();
        // Children fill the integers from kFirstChild to the end, so a larger count would point
        // past the array.
        if (childCount > tfamily::kIntCount - kFirstChild)
            in_.Fail("impossible child count " + std::to_string(childCount));
        family->Events[kMarriage] = ReadEvent(true);
        const std::string endDate = in_.Bytes(DateField::kSize);
        std::copy(endDate.begin(), endDate.end(), family->EndDate.Raw().begin());
        // The oldest layout ends after the end date, and the texts and the second event stay
        // empty. In the others the pictures lie between the texts and that event, so this order
        // must be kept.
        if (layout_ != OldLayout::Oldest) {
            std::vector<TextBlock> texts = ReadTexts(family->Texts.size());
            std::move(texts.begin(), texts.end(), family->Texts.begin());
            ReadReferences(family->Ints[kFamilyRefCount], family->Refs, pictures);
            family->Events[kPreMarriage] = ReadEvent(true);
        }
        // Also replaces the count stored in the oldest layout, where no references are read.
        family->Ints[kFamilyRefCount] = static_cast<int32_t>(family->Refs.size());
        return family;
    }

private:
    // Date, then the place and source texts, which become shared records when the row is kept.
    EventRow ReadEvent(bool kept) {
        const std::string date = in_.Bytes(kDateSize);
        const uint16_t placeLength = in_.UInt16();
        in_.Skip(4);
        const uint16_t sourceLength = in_.UInt16();
        in_.Skip(4);
        // Both lengths come before both texts, so the texts can be read only after the second
        // length.
        const std::string place = in_.Bytes(placeLength);
        const std::string source = in_.Bytes(sourceLength);

        EventRow event;
        if (!kept) return event;
        event.Date.Set(GetZeroString(reinterpret_cast<const uint8_t*>(date.data()), kDateSize));
        // A length of 4 is three characters and the terminator and is kept; 3 leaves the place at
        // its default.
        if (placeLength >= kShortestInlineText) event.Place = shared_.FindOrAddShared(UpToZero(place), kPlace);
        if (sourceLength >= kShortestInlineText) event.Source = shared_.SourceFromText(UpToZero(source));
        return event;
    }

    // `count` descriptors, then the texts whose length is above 0, in slot order.
    std::vector<TextBlock> ReadTexts(size_t count) {
        std::vector<uint16_t> lengths(in_.Count(static_cast<int32_t>(count), kTextDescriptorSize, "text"));
        for (uint16_t& length : lengths) {
            length = in_.UInt16();
            in_.Skip(4);
        }
        std::vector<TextBlock> texts(lengths.size());
        // The descriptors come before the first text, hence the second pass. Lengths 5, 0 and 3
        // give five bytes to slot 0, nothing to slot 1 and three bytes to slot 2.
        for (size_t i = 0; i < lengths.size(); ++i)
            if (lengths[i] > 0) texts[i].SetRaw(in_.Bytes(lengths[i]));
        return texts;
    }

    // Version 5555 stored picture numbers; the others stored the pictures themselves.
    void ReadReferences(int32_t count, std::vector<int32_t>& refs, std::vector<EmbeddedPicture>& pictures) {
        // Fills either the references or the pictures and leaves the other vector as it was.
        if (layout_ == OldLayout::Version5555) {
            refs.resize(in_.Count(count, 4, "picture reference"));
            for (int32_t& ref : refs) ref = in_.Int32();
            return;
        }
        pictures.resize(in_.Count(count, kMinimumEmbeddedPictureSize, "embedded picture"));
        for (EmbeddedPicture& picture : pictures) picture = ReadEmbeddedPicture(in_);
    }

    ByteReader& in_;
    OldLayout layout_;
    tcomdatlist& shared_;
};

}  // namespace

std::optional<OldLayout> OldLayoutOf(uint16_t versionWord) {
    switch (versionWord) {
        case DatabaseHeader::kVersion: return std::nullopt;
        case kVersion5555: return OldLayout::Version5555;
        case kVersion4444: return OldLayout::Version4444;
        // A version word other than the three known ones is taken for the oldest layout.
        default: return OldLayout::Oldest;
    }
}

EmbeddedPictures ReadOldLists(ByteReader& in, OldLayout layout, TPersonList& persons, TFamilyList& families,
                              tcomdatlist& shared) {
    OldRecordReader reader(in, layout, shared);
    EmbeddedPictures pictures;
    TPersonList readPersons;
    // Sized before reading, so that person n has its pictures at index n - 1 even when it has
    // none; PicturesOf counts on this.
    pictures.Persons.resize(reader.ListCount(kMinimumPersonSize, "person"));
    for (auto& ofPerson : pictures.Persons) readPersons.Append(reader.ReadPerson(ofPerson));
    TFamilyList readFamilies;
    pictures.Families.resize(reader.ListCount(reader.MinimumFamilySize(), "family"));
    for (auto& ofFamily : pictures.Families) readFamilies.Append(reader.ReadFamily(ofFamily));
    // The caller's lists are replaced after both have been read, so an exception on the way leaves
    // them as they were. Shared records added by then remain.
    persons = std::move(readPersons);
    families = std::move(readFamilies);
    return pictures;
}

}  // namespace kinreed
