#pragma once
// An owning list of records addressed by record number (1-based position).
// A deleted record leaves an empty record in its slot, so numbers never shift.
#include <cstdint>
#include <memory>
#include <vector>

namespace kinreed {

template <class Record>
class TRecordList {
public:
    int32_t Count() const { return static_cast<int32_t>(records_.size()); }
    // The record of number n, or nullptr for n <= 0 or beyond the count.
    Record* At(int32_t n) { return n >= 1 && n <= Count() ? records_[n - 1].get() : nullptr; }
    const Record* At(int32_t n) const { return n >= 1 && n <= Count() ? records_[n - 1].get() : nullptr; }
    // Puts a record into slot n (1..Count), destroying the old one.
    void Put(int32_t n, std::unique_ptr<Record> record) { records_[n - 1] = std::move(record); }
    // Appends a record; returns its number.
    int32_t Append(std::unique_ptr<Record> record) {
        records_.push_back(std::move(record));
        return Count();
    }
    void Clear() { records_.clear(); }
    void Reserve(size_t n) { records_.reserve(n); }

    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<std::unique_ptr<Record>> records_;
};

}  // namespace kinreed
