#pragma once
// The lines that tell about one person in the person reports: facts with their label in
// bold and their value and place beside it, notes in rich text, parents, the marriages
// with spouse, family facts and children, and the adopted children. Each report kind
// shows the parts it wants, in its own columns.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tfamily;
class tkindreport;
class tperson;
struct tlistparm;

// The label of a line: a language text, or one of the database's captions of the
// user's own fields and events.
struct FieldLabel {
    int text = 0;
    int caption = 0;
};
std::string LabelText(const Database& db, FieldLabel label);

// A dated event of a person and the person fields that tell about it.
struct PersonEventFields {
    int option;  // the report option that shows it
    FieldLabel label;
    int date;
    int place;          // the place's title
    int placeWithId;    // the same with the place's identifier
    int source;         // the source's title
    int sourceText;     // the source's long text
};
inline constexpr std::array<PersonEventFields, 6> kPersonEvents = {{
    {4, {159, 0}, 2, 3, 503, 19, 619},
    {5, {160, 0}, 4, 5, 505, 21, 621},
    {6, {161, 0}, 6, 7, 507, 23, 623},
    {7, {162, 0}, 8, 9, 509, 25, 625},
    {8, {0, 4}, 30, 31, 531, 34, 634},
    {9, {0, 5}, 32, 33, 533, 36, 636},
}};

// A text field of a person on one line.
struct PersonTextField {
    int option;
    FieldLabel label;
    int field;
};
inline constexpr std::array<PersonTextField, 6> kPersonTextFields = {{
    {11, {163, 0}, 10},
    {12, {164, 0}, 11},
    {13, {165, 0}, 12},
    {18, {0, 1}, 13},
    {19, {0, 2}, 14},
    {20, {0, 3}, 15},
}};

struct PersonBlockStyle {
    int labelColumn = 1;
    int valueColumn = 2;
    int placeColumn = 3;
    int noteColumn = 2;     // notes and sources in rich text
    int addressColumn = 2;  // the address in rich text
    // The places of the user's own events with their identifiers.
    bool placeIdsOnUserEvents = true;
    // Work sheets: the lines of the chosen fields are printed also when empty, with
    // dotted lines to write on.
    bool fillIn = false;
};

class PersonBlock {
public:
    PersonBlock(tkindreport& report, const Database& db, const tlistparm& job, PersonBlockStyle style);
    virtual ~PersonBlock() = default;
    PersonBlock(const PersonBlock&) = delete;
    PersonBlock& operator=(const PersonBlock&) = delete;

    // Each part returns false when the report had to stop inside it.
    // The whole block of the person sheet and the person list.
    bool FullBlock(const tperson& person);
    bool AncestorNumber(const tperson& person);
    // Sex, age, the events (with their sources when asked) and the text fields.
    bool Facts(const tperson& person, bool withAge, bool withSources);
    // Public and private notes, shared notes and the address.
    bool Notes(const tperson& person);
    // Father and mother, adoptive parents; on work sheets the siblings too.
    bool Parents(const tperson& person);
    // For each marriage: the spouse under a dotted rule, the family's facts and notes and the children.
    bool Marriages(const tperson& person);
    // Marriage, its source, the end of the union and the free family event.
    bool FamilyFacts(const tfamily& family);
    bool FamilyNotes(const tfamily& family);
    bool Children(const tfamily& family);
    bool AdoptedChildren(const tperson& person);

    // A line: the label in bold, the value and the place in the normal font.
    bool Line(const std::string& label, const std::string& value, const std::string& place = {});
    // Rich text from the next line on, when there is any; it starts no line of its own
    // kind (the descendants list, which marks its lines, shows none).
    bool RichText(int column, const std::string& text);

    const PersonBlockStyle& Style() const { return style_; }

protected:
    // Moves to the next line; false when the report must stop.
    virtual bool NextLine();
    // Where rich text ends on the right.
    virtual int32_t TextRight() const;

    tkindreport& report_;
    const Database& db_;
    const tlistparm& job_;

private:
    bool Option(int n) const;
    bool Event(const tperson& person, const PersonEventFields& event, bool withSource);
    bool TextField(const tperson& person, const PersonTextField& field);
    bool Note(int label, const std::string& text, int column);
    bool Address(const tperson& person);
    bool Parent(int label, const tperson* parent, bool bold);
    bool Siblings(const tperson& person);
    // A line for each child with its birth date and name, the label on the first.
    bool ChildLines(int label, const std::vector<const tperson*>& children);
    std::string Field(const tperson& person, int field) const;
    std::string Field(const tfamily& family, int field) const;

    PersonBlockStyle style_;
};

}  // namespace kinreed
