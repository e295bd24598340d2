#pragma once
// The person a person editor shows: a record of the person list, or a new record
// that the editor owns until it is entered into the list.
#include <cstdint>
#include <memory>

namespace kinreed {

class Database;
class tperson;

class EditedPerson {
public:
    // A record of the person list; an uncommitted new record is freed.
    void Show(tperson* listed);
    // A new empty record, its change date today.
    void ShowNew();
    // Nothing shown; an uncommitted new record is freed.
    void Clear() { Show(nullptr); }

    tperson* Get() const { return person_; }
    bool Loaded() const { return person_ != nullptr; }
    // A new record not yet in the person list.
    bool IsNew() const { return owned_ != nullptr; }

    // Puts the new record into the first empty slot of the person list, or appends it;
    // the record keeps being shown. Returns its number.
    int32_t Enter(Database& db);

private:
    tperson* person_ = nullptr;
    std::unique_ptr<tperson> owned_;
};

}  // namespace kinreed
