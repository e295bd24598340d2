#pragma once
// The GEDCOM tags the import knows. BAPM and BAPL read as CHR, "_DIV" as DIV.
#include <cstdint>
#include <string_view>

namespace kinreed {

enum class GedcomTag : uint8_t {
    Unknown,
    Indi, Fam, Name, Occu, Sex, Refn, Birt, Date, Plac, Chr, Deat, Buri, Fams, Famc, Husb, Wife, Chil,
    Quay, Marr, Head, Char, Addr, Cont, Note, Sour, Subm, Vers, Dest, File, Trlr, Phon, Titl, Caus,
    Ssn, Educ, Nati, Reli, Div, Barm, Basm, Chra, Conf, Grad, Immi, Chan, Notp, Type, Namr, Conc,
    Comm, Enga, Marb, Marc, Marl, Mars, Text, No1, No2, No3,
};

// The tag of a tag text, case ignored; Unknown for any other text.
GedcomTag TagOf(std::string_view text);
// The first tag text of a tag; empty for Unknown.
std::string_view TagText(GedcomTag tag);

// Index of a user event tag (BARM 1 ... IMMI 6), of a pre-marriage tag (ENGA 1 ... MARS 5) and of a
// user text tag (CAUS 1, NATI 2, RELI 3, SSN 4, PHON 5, TITL 6, EDUC 7): the mapping entry it stands for; 0 for other tags.
int UserEventIndex(GedcomTag tag);
int PreMarriageIndex(GedcomTag tag);
int UserTextIndex(GedcomTag tag);
// "_NO1" ... "_NO3": 1..3; 0 for other tags.
int SharedNoteIndex(GedcomTag tag);
// CONT or CONC: a line that goes on with the text of the line above it.
inline bool IsContinuation(GedcomTag tag) { return tag == GedcomTag::Cont || tag == GedcomTag::Conc; }

}  // namespace kinreed
