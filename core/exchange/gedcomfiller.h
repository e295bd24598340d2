#pragma once
// The second pass of the GEDCOM import: line by line, the records that the first
// pass created are filled. Each line is taken by the rule of its record kind, its
// tag and the tags of the lines above it, or rejected.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/gedcomdates.h"
#include "exchange/gedcomline.h"
#include "exchange/gedcomtexts.h"

namespace kinreed {

class Database;
class tperson;
class tfamily;
class tprofile;
struct GedcomIdentifierTables;

// Record numbers already in use before the import; imported records follow them.
struct GedcomOffsets {
    int32_t persons = 0;
    int32_t families = 0;
    int32_t shared = 0;
};

class GedcomFiller {
public:
    // `convertCharacters`: the file is 8-bit text, so its header's CHAR line chooses the character set.
    GedcomFiller(Database& db, const tprofile& profile, const GedcomIdentifierTables& tables, GedcomOffsets offsets,
                 bool convertCharacters);

    // Applies one line; false when no rule takes it.
    bool Fill(const GedcomLine& line);
    // A line as the list of rejected lines shows it, in the character set the header named.
    std::string Displayed(std::string_view line) const;
    // Stores the texts still gathered; call after the last line.
    void Finish() { texts_.Flush(); }

    const std::string& SubmitterName() const { return submitterName_; }

private:
    enum class RecordKind { None, Header, Person, Family, Source, Submitter, Note, Trailer, Other };
    static constexpr int kLevels = 10;

    bool StartRecord(const GedcomLine& line);
    bool FillPerson(const GedcomLine& line);
    bool FillFamily(const GedcomLine& line);
    bool FillHeader(const GedcomLine& line);
    bool FillSource(const GedcomLine& line);
    bool FillSubmitter(const GedcomLine& line);

    // Person rules.
    bool SetName(std::string_view value);
    bool FillPersonEventLine(const GedcomLine& line, int row);
    bool AddFamilyLink(const GedcomLine& line);
    bool AddUserText(GedcomTag tag, std::string_view value);
    // Family rules.
    bool FillFamilyEventLine(const GedcomLine& line, GedcomTag event);
    // A date no date field holds whole goes into `note` as the file says it, with its event's tag;
    // false, so that the line is listed among the rejected ones too.
    bool KeepLongDate(const GedcomLine& line, const GedcomTextGatherer::Target& note);
    bool AddChild(const GedcomLine& line);
    bool ReplaceFamilyText(int slot, const GedcomLine& line);

    // CONT and CONC lines: a CONT line starts a new line of the text, a CONC line goes on with it.
    void ContinueText(const GedcomTextGatherer::Target& target, const GedcomLine& line);
    // The same for the long text of a source cited under an event, where a CONT line breaks the text
    // only when it holds something already.
    void ContinueLongText(int32_t shared, const GedcomLine& line);

    // The line's value in the character set the header named.
    std::string_view Value(const GedcomLine& line);
    std::string InCharacterSet(std::string_view text) const;
    // The parent tag of a line at `level` (the tag of the last line one level up that was taken).
    GedcomTag Parent(int level) const { return level > 0 ? tagAtLevel_[level - 1] : GedcomTag::Unknown; }
    // The person event row a level-1 tag selects; -1 when none.
    int PersonEventRow(GedcomTag tag) const;
    // The pre-marriage tag that the mapping names.
    bool IsPreMarriageTag(GedcomTag tag) const;
    // Records of the identifier of a pointer: 0 when there is none of that kind.
    int32_t PersonOf(const GedcomLine& line) const;
    int32_t FamilyOf(const GedcomLine& line) const;
    int32_t SharedOf(const GedcomLine& line) const;
    // A shared record cited as a source or a note takes that kind.
    void SetSharedKind(int32_t shared, uint16_t kind);
    // The text of a NOTE line: the NOTE record it points to, or its own value; false when it points to none.
    bool NoteText(const GedcomLine& line, std::string_view& text);
    bool AddPersonNote(const GedcomLine& line);

    Database& db_;
    const tprofile& profile_;
    const GedcomIdentifierTables& tables_;
    const GedcomOffsets offsets_;
    const bool convertCharacters_;
    const GedcomDateReader dates_;
    GedcomTextGatherer texts_;

    RecordKind kind_ = RecordKind::None;
    tperson* person_ = nullptr;
    tfamily* family_ = nullptr;
    int32_t shared_ = 0;
    int32_t personsSeen_ = 0;
    int32_t familiesSeen_ = 0;
    int32_t sharedSeen_ = 0;
    std::array<GedcomTag, kLevels> tagAtLevel_{};
    enum class CharacterSet { Ansi, Ansel, IbmPc };
    CharacterSet characterSet_ = CharacterSet::Ansi;  // the header's CHAR line sets it
    std::string converted_;
    std::string submitterName_;
};

}  // namespace kinreed
