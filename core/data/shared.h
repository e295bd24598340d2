#pragma once
// Shared records: places, sources and notes that many persons and families cite
// by record number (1-based position in the list). Shown as kind letter and
// serial: A12 a place, B5 a source, C3 a note.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/textblock.h"

namespace kinreed {

class DatabaseHeader;

enum SharedKind : uint16_t { kPlace = 1, kSource = 2, kNote = 3, kAnyKind = 99 };

class tcomdat {
public:
    const TextBlock& Title() const { return title_; }
    // Change it through tcomdatlist::SetSharedText, which keeps the list's long-text look-up current.
    TextBlock LongText;
    TextBlock ChangeDate;
    uint16_t Kind = 0;
    int32_t Serial = 0;
    uint8_t InUse = 1;
    std::array<int32_t, 4> Pictures{};
    // Records that cite this one: a family as its ID, a person as 100000 + its ID. Not stored.
    std::vector<int32_t> Users;

    int PictureCount() const;
    // A long text or at least one picture.
    bool HasContent() const;
    // Kind letter and serial, e.g. "A12".
    std::string SharedIdentifier() const;

private:
    friend class tcomdatlist;
    friend std::unique_ptr<tcomdat> ReadShared(class ByteReader& in);
    TextBlock title_;
};

class tcomdatlist {
public:
    // Serial numbers come from the header's counters, one per kind.
    explicit tcomdatlist(DatabaseHeader& header);
    tcomdatlist(const tcomdatlist&) = delete;
    tcomdatlist& operator=(const tcomdatlist&) = delete;

    int32_t Count() const { return static_cast<int32_t>(records_.size()); }
    // The record, or nullptr for n <= 0 or beyond the count.
    tcomdat* SharedAt(int32_t n);
    const tcomdat* SharedAt(int32_t n) const;

    std::string SharedTitle(int32_t n) const;
    std::string SharedLongText(int32_t n) const;
    // The title, with " (A12)" after it when the record has content.
    std::string SharedTitleWithId(int32_t n) const;
    // n when the record exists and is in use, else 0.
    int32_t ValidShared(int32_t n) const;

    // Appends a new record of that kind (serial from the header counter, change date today).
    int32_t AppendShared(uint16_t kind, std::string_view title);
    // Code 1 title, 2 long text (the title when there is none yet), 3 change date,
    // 4 append a line to the long text, 5 append to the long text. All but 3 touch the change date.
    void SetSharedText(int32_t n, int code, std::string_view text);
    void SetPicture(int32_t n, int i, int32_t number);
    void AppendSharedLine(int32_t n, std::string_view text) { SetSharedText(n, 4, text); }
    void AppendSharedText(int32_t n, std::string_view text) { SetSharedText(n, 5, text); }
    // Appends to the long text of record n (as a new line or directly) when it is in use;
    // returns n, or 0 when there is no such record.
    int32_t AppendToLongText(int32_t n, std::string_view text, bool newLine) {
        if (ValidShared(n) == 0) return 0;
        SetSharedText(n, newLine ? 4 : 5, text);
        return n;
    }

    // First record in list order in use, of the kind (kAnyKind: any), whose title equals `title` ignoring case; -1 when none.
    int32_t FindShared(uint16_t kind, std::string_view title) const;
    bool SharedExists(std::string_view title, uint16_t kind) const;
    int32_t FindOrAddShared(std::string_view title, uint16_t kind);
    int32_t SourceFromText(std::string_view text);

    // Clears the record; its number stays valid and points to an empty record.
    void DeleteShared(int32_t n);
    int32_t CountOfKind(uint16_t kind) const;

    // (title, record number) of the records in use of a kind, sorted by title.
    const std::vector<std::pair<std::string, int32_t>>& TitleList(uint16_t kind) const;
    void RebuildTitleLists();

    void RegisterUser(int32_t n, int32_t recordId, bool isPerson);
    // The same for a rebuild that registers each user's citations together, users in
    // ascending order: a repeat can only be the last entry, so no search is needed.
    void RegisterUserInOrder(int32_t n, int32_t recordId, bool isPerson);
    void ClearUsers();

    void FreeAllShared();
    // Replaces every record (loading); `records` become records 1..n.
    void Assign(std::vector<std::unique_ptr<tcomdat>> records);
    // Appends a record as it is, kind and serial kept, no counter moved (database merge); returns its number.
    int32_t AppendRecord(std::unique_ptr<tcomdat> record);
    // Empties the list and hands its records over, in list order.
    std::vector<std::unique_ptr<tcomdat>> TakeAll();

private:
    // Where a record's long text sits in byLongText_.
    struct LongTextSlot {
        size_t hash = 0;
        bool indexed = false;
        bool stale = false;
    };

    void SetTitle(int32_t n, std::string_view text);
    void SetLongText(int32_t n, std::string_view text);
    void IndexTitle(int32_t n);
    void UnindexTitle(int32_t n);
    void MarkTitleListDirty(uint16_t kind);
    void MarkLongTextStale(int32_t n);
    void RefreshLongTextIndex();
    // First record whose long text equals `text` ignoring case; -1 when none.
    int32_t FindLongText(std::string_view text);

    DatabaseHeader& header_;
    std::vector<std::unique_ptr<tcomdat>> records_;
    // Upper-cased title -> record numbers in ascending order, for exact look-up without a scan.
    std::unordered_map<std::string, std::vector<int32_t>> byTitle_;
    // Case-free hash of the long texts long enough for SourceFromText -> record numbers in ascending order.
    // Changed long texts are only marked stale and hashed again at the next look-up, so appending
    // line after line to one text stays cheap.
    std::unordered_map<size_t, std::vector<int32_t>> byLongText_;
    std::vector<LongTextSlot> longTextSlots_;  // one per record
    std::vector<int32_t> staleLongTexts_;
    // Upper-cased shortened source title -> the lowest " (n)" not known to be taken. Titles that
    // share their first 59 characters then cost no search from 1 each; any title that goes away
    // may free a lower n, so the hints are dropped.
    std::unordered_map<std::string, int> suffixHints_;
    // Rebuilt and sorted on the first access after a change.
    mutable std::array<std::vector<std::pair<std::string, int32_t>>, 4> titleLists_;
    mutable std::array<bool, 4> titleListDirty_{};
};

}  // namespace kinreed
