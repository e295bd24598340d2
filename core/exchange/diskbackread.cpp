#include "exchange/diskbackread.h"

#include <optional>
#include <stdexcept>

#include "data/bytestream.h"
#include "data/database.h"
#include "data/oldrecordstream.h"
#include "data/recordstream.h"
#include "data/wholefile.h"
#include "exchange/diskbackstream.h"

namespace kinreed {

namespace {

constexpr uint16_t kHighestDateFormat = 9;

class SetRefused : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The media of the set one after the other; a record must lie whole in one file.
class MediaReader {
public:
    MediaReader(BackupMedia& media, std::string setName) : media_(media), setName_(std::move(setName)) {}

    void Open(int medium) {
        bool again = false;
        for (;;) {
            const std::optional<std::string> folder = media_.Insert(medium, again);
            if (!folder) throw SetRefused("medium " + std::to_string(medium) + " of the set is missing");
            std::optional<std::string> bytes = ReadWholeFile(BackupFilePath(*folder, setName_, medium));
            if (bytes) {
                medium_ = medium;
                bytes_ = std::move(*bytes);
                in_ = ByteReader(bytes_);
                return;
            }
            again = true;
        }
    }

    // Before each record: a file read to its end gives way to the next medium's.
    ByteReader& Next() {
        while (in_.AtEnd()) Open(medium_ + 1);
        return in_;
    }
    ByteReader& Current() { return in_; }
    const std::string& Bytes() const { return bytes_; }
    int Medium() const { return medium_; }

private:
    BackupMedia& media_;
    std::string setName_;
    int medium_ = 0;
    std::string bytes_;
    ByteReader in_{bytes_};
};

// Copies each record as it stands after reading it once, which checks it.
template <class Read>
void CopyRecords(MediaReader& reader, ByteWriter& image, int32_t count, BackupList list, Read read,
                 const BackupProgress& progress) {
    for (int32_t i = 0; i < count; ++i) {
        ByteReader& in = reader.Next();
        const size_t start = in.Position();
        read(in);
        image.Bytes(std::string_view(reader.Bytes()).substr(start, in.Position() - start));
        if (progress) progress(list, i + 1, count);
    }
}

// The header and the note, checked as the loader checks them.
std::string ReadHeaderAndNote(ByteReader& in) {
    DatabaseHeader header;
    std::string bytes = in.Bytes(DatabaseHeader::kSize);
    std::copy(bytes.begin(), bytes.end(), header.Bytes().begin());
    if (header.DateFormat() > kHighestDateFormat) in.Fail("impossible date format");
    return bytes + in.Bytes(header.NoteLength());
}

void ReadCurrentSet(MediaReader& reader, RestoreOutcome& outcome, const BackupProgress& progress) {
    ByteWriter image;
    image.UInt16(DatabaseHeader::kVersion);
    image.Bytes(ReadHeaderAndNote(reader.Current()));

    outcome.persons = ReadBackupListHeader(reader.Next(), kBackupPersonList);
    if (outcome.persons < 0) reader.Current().Fail("impossible person count");
    image.Int32(outcome.persons);
    CopyRecords(reader, image, outcome.persons, kBackupPersons, ReadPerson, progress);

    outcome.families = ReadBackupListHeader(reader.Next(), kBackupFamilyList);
    if (outcome.families < 0) reader.Current().Fail("impossible family count");
    image.Int32(outcome.families);
    CopyRecords(reader, image, outcome.families, kBackupFamilies, ReadFamily, progress);

    // This version always writes the shared list, so a set that ends before it is incomplete.
    outcome.shared = reader.Next().Int32();
    if (outcome.shared < 0) reader.Current().Fail("impossible shared-record count");
    image.Int32(outcome.shared);
    CopyRecords(reader, image, outcome.shared, kBackupShared, ReadShared, progress);

    if (!reader.Current().AtEnd()) reader.Current().Fail("bytes after the end of the backup");
    outcome.image = std::move(image.Data());
}

// A set of an older version is the older database file cut into pieces: the pieces are
// joined until the lists read whole, asking for one more medium each time they do not.
void ReadOlderSet(MediaReader& reader, RestoreOutcome& outcome, OldLayout layout) {
    std::string joined = reader.Bytes();
    for (;;) {
        Database scratch;
        try {
            ByteReader in(joined);
            if (layout != OldLayout::Oldest) {
                in.Skip(2);
                ReadHeaderAndNote(in);
            }
            ReadOldLists(in, layout, scratch.Persons, scratch.Families, scratch.Shared);
            outcome.persons = scratch.Persons.Count();
            outcome.families = scratch.Families.Count();
            outcome.shared = scratch.Shared.Count();
            outcome.image = std::move(joined);
            return;
        } catch (const CorruptData& e) {
            try {
                reader.Open(reader.Medium() + 1);
            } catch (const SetRefused&) {
                throw SetRefused(std::string("the set is damaged or incomplete: ") + e.what());
            }
            joined += reader.Bytes();
        }
    }
}

}  // namespace

RestoreOutcome ReadBackupSet(BackupMedia& media, const std::string& setName, const BackupProgress& progress) {
    RestoreOutcome outcome;
    MediaReader reader(media, setName);
    try {
        reader.Open(1);
        const std::optional<OldLayout> old = OldLayoutOf(reader.Current().UInt16());
        if (old)
            ReadOlderSet(reader, outcome, *old);
        else
            ReadCurrentSet(reader, outcome, progress);
        outcome.done = true;
    } catch (const SetRefused& e) {
        outcome.problem = e.what();
    } catch (const CorruptData& e) {
        outcome.problem = "medium " + std::to_string(reader.Medium()) + " is damaged: " + e.what();
    }
    outcome.media = reader.Medium();
    if (!outcome.done) outcome.image.clear();
    return outcome;
}

}  // namespace kinreed
