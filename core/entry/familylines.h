#pragma once
// What the family editor shows around its current person: father and mother (or the
// adoptive ones), one spouse line per own family and the children of every own family
// followed by the adopted children, each line in the colour of its marriage.
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tperson;

// The colours of the marriages repeat after this many; colour 0 also marks an adopted child.
inline constexpr int kMarriageColours = 6;

struct FamilyLine {
    int32_t person = 0;  // 0 for a marriage without a partner
    int32_t family = 0;  // the own family of the current person; 0 for an adopted child
    int colour = 0;      // palette colour number of the marriage
    std::string text;
};

struct FamilyLines {
    int32_t father = 0;
    int32_t mother = 0;
    std::vector<FamilyLine> spouses;   // one per own family, in the person's family order
    std::vector<FamilyLine> children;  // family after family in child order, then the adopted children
};

// The lines around `current`; sets the Mark of every listed partner and child to its colour number.
FamilyLines BuildFamilyLines(Database& db, int32_t current, bool adoptiveView);

// The name a slot shows for a person: the display name, with the record number when the
// settings say so; empty for none.
std::string SlotText(const Database& db, int32_t person);

// The language text of the father or mother label: the adoptive caption in the adoptive view,
// "(adoptive too)" when the person has an adoptive parent of that kind, else (and without a
// person) the plain caption.
int ParentLabelText(const tperson* person, bool father, bool adoptiveView);

// The window caption for a marriage: the husband's name, " / ", the wife's name; the person's
// own name when the family is none.
std::string MarriageCaption(const Database& db, const tperson& person, int32_t family);

}  // namespace kinreed
