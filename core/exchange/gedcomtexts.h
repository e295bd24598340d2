#pragma once
// Texts that a GEDCOM record builds from many lines (a note and its CONT and CONC
// lines, repeated OCCU lines) are gathered here and stored in one piece when the
// record ends: storing each line at once would copy the whole text for every line,
// and a long note would take time in the square of its length.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

class Database;
class tperson;
class tfamily;

class GedcomTextGatherer {
public:
    struct Target {
        enum class Kind : uint8_t { None, PersonText, FamilyText, SharedLongText, DatabaseNote };
        Kind kind = Kind::None;
        tperson* person = nullptr;
        tfamily* family = nullptr;
        int32_t number = 0;  // the text slot, or the shared record
        bool operator==(const Target&) const = default;
    };
    static Target PersonText(tperson& person, int slot) { return {Target::Kind::PersonText, &person, nullptr, slot}; }
    static Target FamilyText(tfamily& family, int slot) { return {Target::Kind::FamilyText, nullptr, &family, slot}; }
    static Target SharedLongText(int32_t shared) { return {Target::Kind::SharedLongText, nullptr, nullptr, shared}; }
    static Target DatabaseNote() { return {Target::Kind::DatabaseNote, nullptr, nullptr, 0}; }

    explicit GedcomTextGatherer(Database& db) : db_(db) {}
    GedcomTextGatherer(const GedcomTextGatherer&) = delete;
    GedcomTextGatherer& operator=(const GedcomTextGatherer&) = delete;
    ~GedcomTextGatherer() { Flush(); }

    // The value, after a CR LF when the text holds something already.
    void AddLine(const Target& target, std::string_view value);
    // A CR LF and the value.
    void AddBreakAndLine(const Target& target, std::string_view value);
    // The value as it is.
    void Add(const Target& target, std::string_view value);
    // Stores every gathered text. Whatever reads or replaces a text must call it first.
    void Flush();

private:
    struct Pending {
        Target target;
        bool storedEmpty = true;
        std::string gathered;
    };
    // A record touches a few texts; beyond this many the gathered ones are stored to keep the search short.
    static constexpr size_t kMostPending = 32;

    Pending& PendingFor(const Target& target);
    std::string_view StoredText(const Target& target) const;
    void Store(const Pending& pending);

    Database& db_;
    std::vector<Pending> pending_;
};

}  // namespace kinreed
