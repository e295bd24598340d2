/*
 * Keeps shared records in one list, where a record's number is its position plus one. Deleting
 * only blanks a record, so citations held elsewhere keep pointing at the same place. Three
 * structures are derived from the records: a title index updated with each title change, a
 * long-text index refreshed at the next look-up, and sorted title lists rebuilt when asked for.
 * Title and long-text changes therefore have to pass through SetTitle and SetLongText, or the
 * look-ups would answer from old texts.
 */
#include "data/shared.h"

#include <algorithm>

#include "app/textutil.h"
#include "app/today.h"
#include "data/header.h"

namespace kinreed {

namespace {

// A source text this long (once flattened) is kept as long text under a shortened title.
constexpr size_t kLongSourceText = 60;
// A flattened text of 59 characters is still a title as it stands; one of 60 is cut to 59 and gets
// "...", which makes a title of 62.
constexpr size_t kShortenedTitleLength = 59;
constexpr int32_t kPersonUserOffset = 100000;
constexpr int32_t kNotFound = -1;

// Guards the four-element title list arrays, which are indexed by kind: slot 0 is unused, and
// kAnyKind (99) would fall outside them.
bool HasTitleList(uint16_t kind) { return kind >= kPlace && kind <= kNote; }

// FNV-1a over the capitals, so texts that differ only in case hash alike.
size_t HashIgnoreCase(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        // The cast to unsigned keeps a character above 127 from being sign-extended, which would
        // flip the upper bits of the hash as well.
        hash ^= static_cast<unsigned char>(ToUpper1252(c));
        hash *= 1099511628211ull;
    }
    return static_cast<size_t>(hash);
}

// Does not look for n first, so a number must be taken out of its bucket before it is put in
// again. The ascending order lets a look-up stop at the first match.
void InsertAscending(std::vector<int32_t>& numbers, int32_t n) {
    numbers.insert(std::lower_bound(numbers.begin(), numbers.end(), n), n);
}

// Removes n from a bucket of the map; drops the bucket when it becomes empty.
template <class Map, class Key>
void RemoveFromBucket(Map& map, const Key& key, int32_t n) {
    auto bucket = map.find(key);
    if (bucket == map.end()) return;
    auto& numbers = bucket->second;
    auto it = std::lower_bound(numbers.begin(), numbers.end(), n);
    if (it != numbers.end() && *it == n) numbers.erase(it);
    if (numbers.empty()) map.erase(bucket);
}

std::string Flattened(std::string_view text) {
    std::string flat(text);
    // CR and LF each become a blank of their own, so a line break written as both leaves two
    // blanks inside the title.
    std::replace_if(flat.begin(), flat.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return TrimBlanks(flat);
}

}  // namespace

int tcomdat::PictureCount() const {
    return static_cast<int>(std::count_if(Pictures.begin(), Pictures.end(), [](int32_t p) { return p > 0; }));
}

bool tcomdat::HasContent() const { return !LongText.IsEmpty() || PictureCount() > 0; }

// '@' is the character before 'A', so kind 1 gives 'A', kind 2 'B' and kind 3 'C'.
std::string tcomdat::SharedIdentifier() const { return static_cast<char>('@' + Kind) + IntText(Serial); }

tcomdatlist::tcomdatlist(DatabaseHeader& header) : header_(header) {}

tcomdat* tcomdatlist::SharedAt(int32_t n) { return n >= 1 && n <= Count() ? records_[n - 1].get() : nullptr; }

const tcomdat* tcomdatlist::SharedAt(int32_t n) const {
    return n >= 1 && n <= Count() ? records_[n - 1].get() : nullptr;
}

std::string tcomdatlist::SharedTitle(int32_t n) const {
    const tcomdat* record = SharedAt(n);
    return record ? record->Title().String() : std::string();
}

std::string tcomdatlist::SharedLongText(int32_t n) const {
    const tcomdat* record = SharedAt(n);
    return record ? record->LongText.String() : std::string();
}

std::string tcomdatlist::SharedTitleWithId(int32_t n) const {
    const tcomdat* record = SharedAt(n);
    if (!record) return {};
    std::string text = record->Title().String();
    if (record->HasContent()) text += " (" + record->SharedIdentifier() + ")";
    return text;
}

int32_t tcomdatlist::ValidShared(int32_t n) const {
    const tcomdat* record = SharedAt(n);
    return record && record->InUse != 0 ? n : 0;
}

int32_t tcomdatlist::AppendShared(uint16_t kind, std::string_view title) {
    auto record = std::make_unique<tcomdat>();
    record->Kind = kind;
    // The header keeps counters for places, sources and notes only; other kinds get serial 0.
    header_.SetSerial(kind, static_cast<uint16_t>(header_.Serial(kind) + 1));
    // Read back from the header instead of reusing the sum, because a kind without a counter must
    // end up with 0, not 1.
    record->Serial = header_.Serial(kind);
    record->title_.Set(title);
    record->ChangeDate.Set(TodayText());
    records_.push_back(std::move(record));
    // The slots run parallel to the records. A fresh slot is right as it is, since a new record
    // has no long text to index.
    longTextSlots_.emplace_back();
    int32_t n = Count();
    IndexTitle(n);
    MarkTitleListDirty(kind);
    return n;
}

void tcomdatlist::SetSharedText(int32_t n, int code, std::string_view text) {
    tcomdat* record = SharedAt(n);
    if (!record) return;
    switch (code) {
        case 1:
            SetTitle(n, text);
            break;
        case 2:
            // Text given to an untitled record becomes its title, so a caller that wants both has
            // to set the title first.
            if (record->Title().IsEmpty())
                SetTitle(n, text);
            else
                SetLongText(n, text);
            break;
        case 3:
            record->ChangeDate.Set(text);
            // Returns early so that the date just given is not overwritten with today's below.
            return;
        case 4:
        case 5: {
            std::string longText = record->LongText.String();
            // The line break goes between lines only: appending "b" to "a" gives two lines with
            // code 4 and "ab" with code 5, while the first line of an empty text gets no break
            // before it.
            if (code == 4 && !record->LongText.IsEmpty()) longText += "\r\n";
            longText += text;
            SetLongText(n, longText);
            break;
        }
        default:
            return;
    }
    record->ChangeDate.Set(TodayText());
}

void tcomdatlist::SetPicture(int32_t n, int i, int32_t number) {
    tcomdat* record = SharedAt(n);
    if (!record || i < 0 || i >= static_cast<int>(record->Pictures.size())) return;
    record->Pictures[i] = number;
    record->ChangeDate.Set(TodayText());
}

int32_t tcomdatlist::FindShared(uint16_t kind, std::string_view title) const {
    // Records without a title are not indexed (every new record starts without one);
    // asking for the empty title is rare and scans.
    if (title.empty()) {
        for (int32_t n = 1; n <= Count(); ++n) {
            const tcomdat& record = *records_[n - 1];
            // A deleted record has an empty title too; the InUse test keeps it from being found
            // here.
            if (record.InUse != 0 && (kind == kAnyKind || record.Kind == kind) && record.Title().Text().empty()) return n;
        }
        return kNotFound;
    }
    auto bucket = byTitle_.find(UpperCase1252(title));
    if (bucket == byTitle_.end()) return kNotFound;
    // One bucket holds records of every kind with this title, so kind and use are tested for each.
    // Numbers ascend, which makes the first hit the earliest record.
    for (int32_t n : bucket->second) {
        const tcomdat& record = *records_[n - 1];
        if (record.InUse != 0 && (kind == kAnyKind || record.Kind == kind)) return n;
    }
    return kNotFound;
}

bool tcomdatlist::SharedExists(std::string_view title, uint16_t kind) const {
    return FindShared(kind, TrimBlanks(title)) > 0;
}

int32_t tcomdatlist::FindOrAddShared(std::string_view title, uint16_t kind) {
    std::string trimmed = TrimBlanks(title);
    int32_t found = FindShared(kind, trimmed);
    return found > 0 ? found : AppendShared(kind, trimmed);
}

// Finds or creates the source for a free text. Short texts are matched by title, long ones by
// their full text, because different long texts can share the same shortened title.
int32_t tcomdatlist::SourceFromText(std::string_view text) {
    std::string flat = Flattened(text);
    if (flat.size() < kLongSourceText) {
        int32_t found = FindShared(kSource, flat);
        return found > 0 ? found : AppendShared(kSource, flat);
    }
    // Searches with the text as given, line breaks included, as that is the form stored below.
    // Flattening never lengthens a text, so this one has at least 60 characters and an equal long
    // text is sure to be indexed.
    int32_t found = FindLongText(text);
    if (found > 0) return found;
    const std::string shortened = flat.substr(0, kShortenedTitleLength) + "...";
    std::string title = shortened;
    if (FindShared(kAnyKind, title) > 0) {
        // With the shortened title taken and no hint yet, the search starts at " (1)"; if that is
        // free the hint becomes 2, and the next text with the same beginning starts there.
        int& hint = suffixHints_[UpperCase1252(shortened)];
        int k = std::max(hint, 1);
        auto numbered = [&shortened](int suffix) { return shortened + " (" + IntText(suffix) + ")"; };
        while (FindShared(kAnyKind, numbered(k)) > 0) ++k;
        title = numbered(k);
        hint = k + 1;
    }
    int32_t n = AppendShared(kSource, title);
    SetLongText(n, text);
    return n;
}

void tcomdatlist::DeleteShared(int32_t n) {
    tcomdat* record = SharedAt(n);
    if (!record) return;
    // Going through SetTitle takes the old title out of the index, which frees it for another
    // record.
    SetTitle(n, {});
    SetLongText(n, {});
    record->ChangeDate.Clear();
    record->InUse = 0;
    MarkTitleListDirty(record->Kind);
}

// Deleted records count as well, since DeleteShared leaves their kind in place.
int32_t tcomdatlist::CountOfKind(uint16_t kind) const {
    return static_cast<int32_t>(
        std::count_if(records_.begin(), records_.end(), [kind](const auto& record) { return record->Kind == kind; }));
}

// Returns a reference to the cached list; the first call after a change refills that same list, so
// entries or iterators must not be held across changes.
const std::vector<std::pair<std::string, int32_t>>& tcomdatlist::TitleList(uint16_t kind) const {
    static const std::vector<std::pair<std::string, int32_t>> kNone;
    if (!HasTitleList(kind)) return kNone;
    auto& list = titleLists_[kind];
    if (titleListDirty_[kind]) {
        list.clear();
        for (int32_t n = 1; n <= Count(); ++n) {
            const tcomdat& record = *records_[n - 1];
            if (record.InUse != 0 && record.Kind == kind) list.emplace_back(record.Title().String(), n);
        }
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            int order = CompareIgnoreCase(a.first, b.first);
            // Equal titles are ordered by record number, which gives the same list on each
            // rebuild.
            return order != 0 ? order < 0 : a.second < b.second;
        });
        titleListDirty_[kind] = false;
    }
    return list;
}

void tcomdatlist::RebuildTitleLists() { titleListDirty_.fill(true); }

void tcomdatlist::RegisterUser(int32_t n, int32_t recordId, bool isPerson) {
    tcomdat* record = SharedAt(n);
    if (!record) return;
    // The offset keeps persons and families apart in one list: person 12 is stored as 100012,
    // family 12 as 12.
    int32_t user = isPerson ? recordId + kPersonUserOffset : recordId;
    auto& users = record->Users;
    // A record citing this one twice registers twice in a row; check that before searching.
    if (!users.empty() && users.back() == user) return;
    if (std::find(users.begin(), users.end(), user) == users.end()) users.push_back(user);
}

void tcomdatlist::RegisterUserInOrder(int32_t n, int32_t recordId, bool isPerson) {
    tcomdat* record = SharedAt(n);
    if (!record) return;
    const int32_t user = isPerson ? recordId + kPersonUserOffset : recordId;
    if (record->Users.empty() || record->Users.back() != user) record->Users.push_back(user);
}

void tcomdatlist::ClearUsers() {
    for (auto& record : records_) record->Users.clear();
}

void tcomdatlist::FreeAllShared() { Assign({}); }

void tcomdatlist::Assign(std::vector<std::unique_ptr<tcomdat>> records) {
    records_ = std::move(records);
    byTitle_.clear();
    byLongText_.clear();
    // Must be sized before the loop, because MarkLongTextStale writes into the slot of each
    // record. The texts themselves are not hashed until the first long-text look-up.
    longTextSlots_.assign(records_.size(), LongTextSlot{});
    staleLongTexts_.clear();
    suffixHints_.clear();
    for (int32_t n = 1; n <= Count(); ++n) {
        IndexTitle(n);
        MarkLongTextStale(n);
    }
    RebuildTitleLists();
}

int32_t tcomdatlist::AppendRecord(std::unique_ptr<tcomdat> record) {
    // Read before the move, after which the pointer is empty.
    const uint16_t kind = record->Kind;
    records_.push_back(std::move(record));
    longTextSlots_.emplace_back();
    const int32_t n = Count();
    IndexTitle(n);
    MarkLongTextStale(n);
    MarkTitleListDirty(kind);
    return n;
}

std::vector<std::unique_ptr<tcomdat>> tcomdatlist::TakeAll() {
    std::vector<std::unique_ptr<tcomdat>> records = std::move(records_);
    // Resets the indexes and slots too; otherwise they would still hold numbers of records that
    // have been handed over.
    FreeAllShared();
    return records;
}

void tcomdatlist::SetTitle(int32_t n, std::string_view text) {
    tcomdat& record = *records_[n - 1];
    // Has to come before the new title is set, because the bucket is found through the old one.
    UnindexTitle(n);
    record.title_.Set(text);
    IndexTitle(n);
    MarkTitleListDirty(record.Kind);
}

void tcomdatlist::SetLongText(int32_t n, std::string_view text) {
    records_[n - 1]->LongText.Set(text);
    MarkLongTextStale(n);
}

void tcomdatlist::IndexTitle(int32_t n) {
    if (records_[n - 1]->Title().Text().empty()) return;
    InsertAscending(byTitle_[UpperCase1252(records_[n - 1]->Title().Text())], n);
}

void tcomdatlist::UnindexTitle(int32_t n) {
    if (!records_[n - 1]->Title().Text().empty())
        RemoveFromBucket(byTitle_, UpperCase1252(records_[n - 1]->Title().Text()), n);
    if (!suffixHints_.empty()) suffixHints_.clear();  // clear() on an empty map would still sweep its buckets
}

void tcomdatlist::MarkTitleListDirty(uint16_t kind) {
    if (HasTitleList(kind)) titleListDirty_[kind] = true;
}

void tcomdatlist::MarkLongTextStale(int32_t n) {
    LongTextSlot& slot = longTextSlots_[n - 1];
    // The flag keeps a number from being queued twice, however often its text changes between
    // look-ups.
    if (slot.stale) return;
    slot.stale = true;
    staleLongTexts_.push_back(n);
}

void tcomdatlist::RefreshLongTextIndex() {
    for (int32_t n : staleLongTexts_) {
        LongTextSlot& slot = longTextSlots_[n - 1];
        // The old text is gone by now, so its bucket can only be found through the hash remembered
        // in the slot.
        if (slot.indexed) RemoveFromBucket(byLongText_, slot.hash, n);
        std::string_view text = records_[n - 1]->LongText.Text();
        slot.indexed = text.size() >= kLongSourceText;
        if (slot.indexed) {
            slot.hash = HashIgnoreCase(text);
            InsertAscending(byLongText_[slot.hash], n);
        }
        slot.stale = false;
    }
    staleLongTexts_.clear();
}

int32_t tcomdatlist::FindLongText(std::string_view text) {
    RefreshLongTextIndex();
    auto bucket = byLongText_.find(HashIgnoreCase(text));
    if (bucket == byLongText_.end()) return kNotFound;
    // Different texts can share a hash, so the bucket only offers candidates and the comparison of
    // the texts decides.
    for (int32_t n : bucket->second)
        if (EqualsIgnoreCase(records_[n - 1]->LongText.Text(), text)) return n;
    return kNotFound;
}

}  // namespace kinreed
