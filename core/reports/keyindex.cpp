/*
 * Prints keys, each followed by the numbers of the persons that have it. StartPrint gathers the
 * keys for the whole report through CollectKeys and keeps the sorted, letter-limited result in
 * keys_, which PrintItem then reads by position until FinishPrint empties it.
 */
#include "reports/keyindex.h"

#include <algorithm>

#include "app/textutil.h"
#include "reports/columntables.h"

namespace kinreed {

namespace {

constexpr int kAllNamesOption = 36;
constexpr int kKeyColumn = 1, kFirstNumberColumn = 3, kLastColumn = 50;

// Whether the key's initial, as a capital, lies within the job's letter limits.
bool WithinLetters(const tlistparm& job, const std::string& key) {
    if (job.Option(kAllNamesOption)) return true;
    if (key.empty()) return false;
    // Both limits are inclusive, so with B and D a key beginning with b, C or d passes; an empty
    // limit leaves its side open.
    const auto initial = static_cast<unsigned char>(ToUpper1252(key[0]));
    const bool aboveLower = job.LowerLetters.empty() || initial >= static_cast<unsigned char>(job.LowerLetters[0]);
    const bool belowUpper = job.UpperLetters.empty() || initial <= static_cast<unsigned char>(job.UpperLetters[0]);
    return aboveLower && belowUpper;
}

}  // namespace

// Spellings that differ just in case share one entry, which keeps the text that was added first.
bool IndexKeys::CaseFreeLess::operator()(const std::string& a, const std::string& b) const {
    return CompareIgnoreCase(a, b) < 0;
}

void IndexKeys::Add(const std::string& key, int32_t person) {
    if (!key.empty()) keys_[key].push_back(person);
}

std::vector<IndexKeys::Key> IndexKeys::Sorted(const tlistparm& job) const {
    std::vector<Key> sorted;
    for (const auto& [text, persons] : keys_) {
        if (!WithinLetters(job, text)) continue;
        Key key{text, persons};
        // unique drops equal neighbours alone, hence the sort before it: 7, 3, 7 becomes 3, 7.
        std::sort(key.persons.begin(), key.persons.end());
        key.persons.erase(std::unique(key.persons.begin(), key.persons.end()), key.persons.end());
        sorted.push_back(std::move(key));
    }
    return sorted;
}

void tkeyindex::StartPrint() {
    tskelprint::StartPrint();
    IndexKeys keys;
    CollectKeys(keys);
    keys_ = keys.Sorted(job_);
}

void tkeyindex::FinishPrint() {
    keys_.clear();
    tskelprint::FinishPrint();
}

void tkeyindex::SetColumns() {
    ColumnTable& columns = Columns();
    columns[0] = MmToX(1);
    columns[1] = MmToX(2);
    columns[2] = MmToX(4);
    const int step = NormalWidth(" - 12345");
    for (int column = kFirstNumberColumn; column <= kLastColumn; ++column) columns[column] = columns[column - 1] + step;
}

titemreport::ItemEnd tkeyindex::PrintItem(int32_t index) {
    // Two free lines are asked for, though a short entry takes one; a longer list runs on through
    // NewLine.
    if (!HasRoomFor(2)) return ItemEnd::NoRoom;
    const IndexKeys::Key& key = keys_[static_cast<size_t>(index - 1)];
    if (!NewLine()) return ItemEnd::Stopped;
    PrintText(kKeyColumn, key.text, 'N');
    // The numbers start after the key.
    const int32_t keyEnd = ColumnX(kKeyColumn) + NormalWidth(key.text);
    // Passes over the number columns that a long key covers; further lines of the same entry carry
    // no key and start again at column 3.
    int column = kFirstNumberColumn;
    while (column < kLastColumn && ColumnX(column) < keyEnd) ++column;
    for (const int32_t person : key.persons) {
        if (!ColumnFits(column, kLastColumn)) {
            if (!NewLine()) return ItemEnd::Stopped;
            column = kFirstNumberColumn;
        }
        PrintText(column++, " " + IntText(person), 'N');
    }
    return ItemEnd::Printed;
}

}  // namespace kinreed
