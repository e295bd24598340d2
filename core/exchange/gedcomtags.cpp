/*
 * Translates between tag texts and GedcomTag values and gives groups of tags their small index
 * numbers. Reading goes through TagOf, which packs the text into one integer and compares it with
 * a table packed the same way; TagText goes back through the plain name table. The index functions
 * return 0 for a tag outside their group, so a caller can use the result as a test as well. The
 * code keeps no state apart from the packed table, which is built on first use.
 */
#include "exchange/gedcomtags.h"

#include <array>

namespace kinreed {

namespace {

struct TagName {
    const char* name;
    GedcomTag tag;
};

// Order matters where a tag has several texts: TagText returns the first match, so CHR must stay
// ahead of BAPM and BAPL, and DIV ahead of _DIV.
constexpr TagName kTagNames[] = {
    {"INDI", GedcomTag::Indi}, {"FAM", GedcomTag::Fam},   {"NAME", GedcomTag::Name}, {"OCCU", GedcomTag::Occu},
    {"SEX", GedcomTag::Sex},   {"REFN", GedcomTag::Refn}, {"BIRT", GedcomTag::Birt}, {"DATE", GedcomTag::Date},
    {"PLAC", GedcomTag::Plac}, {"CHR", GedcomTag::Chr},   {"BAPM", GedcomTag::Chr},  {"BAPL", GedcomTag::Chr},
    {"DEAT", GedcomTag::Deat}, {"BURI", GedcomTag::Buri}, {"FAMS", GedcomTag::Fams}, {"FAMC", GedcomTag::Famc},
    {"HUSB", GedcomTag::Husb}, {"WIFE", GedcomTag::Wife}, {"CHIL", GedcomTag::Chil}, {"QUAY", GedcomTag::Quay},
    {"MARR", GedcomTag::Marr}, {"HEAD", GedcomTag::Head}, {"CHAR", GedcomTag::Char}, {"ADDR", GedcomTag::Addr},
    {"CONT", GedcomTag::Cont}, {"NOTE", GedcomTag::Note}, {"SOUR", GedcomTag::Sour}, {"SUBM", GedcomTag::Subm},
    {"VERS", GedcomTag::Vers}, {"DEST", GedcomTag::Dest}, {"FILE", GedcomTag::File}, {"TRLR", GedcomTag::Trlr},
    {"PHON", GedcomTag::Phon}, {"TITL", GedcomTag::Titl}, {"CAUS", GedcomTag::Caus}, {"SSN", GedcomTag::Ssn},
    {"EDUC", GedcomTag::Educ}, {"NATI", GedcomTag::Nati}, {"RELI", GedcomTag::Reli}, {"DIV", GedcomTag::Div},
    {"_DIV", GedcomTag::Div},  {"BARM", GedcomTag::Barm}, {"BASM", GedcomTag::Basm}, {"CHRA", GedcomTag::Chra},
    {"CONF", GedcomTag::Conf}, {"GRAD", GedcomTag::Grad}, {"IMMI", GedcomTag::Immi}, {"CHAN", GedcomTag::Chan},
    {"NOTP", GedcomTag::Notp}, {"TYPE", GedcomTag::Type}, {"NAMR", GedcomTag::Namr}, {"CONC", GedcomTag::Conc},
    {"COMM", GedcomTag::Comm}, {"ENGA", GedcomTag::Enga}, {"MARB", GedcomTag::Marb}, {"MARC", GedcomTag::Marc},
    {"MARL", GedcomTag::Marl}, {"MARS", GedcomTag::Mars}, {"TEXT", GedcomTag::Text}, {"_NO1", GedcomTag::No1},
    {"_NO2", GedcomTag::No2},  {"_NO3", GedcomTag::No3},
};

// Four characters and the length take five bytes, which fits the 64-bit packed form. A longer name
// in kTagNames would never be found until this limit is raised.
constexpr size_t kLongestTag = 4;

// A tag of up to four characters packed with its length into a number, upper-cased, for a look-up without strings.
uint64_t PackedUpper(std::string_view text) {
    // The length goes in first and ends up above the characters: "sex" and "SEX" both give
    // 0x03534558. Texts of different lengths therefore never share a number.
    uint64_t packed = text.size();
    for (char c : text) {
        // Only a to z are changed, independent of the locale.
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        // Without the cast, a character above 127 would be sign-extended where char is signed and
        // overwrite the bytes already packed.
        packed = (packed << 8) | static_cast<unsigned char>(upper);
    }
    return packed;
}

struct PackedTag {
    uint64_t packed;
    GedcomTag tag;
};

// The static is initialised once, on the first call, and keeps the order of kTagNames.
const std::array<PackedTag, std::size(kTagNames)>& PackedTags() {
    static const auto table = [] {
        std::array<PackedTag, std::size(kTagNames)> packed{};
        for (size_t i = 0; i < packed.size(); ++i) packed[i] = {PackedUpper(kTagNames[i].name), kTagNames[i].tag};
        return packed;
    }();
    return table;
}

// Counts from 1 within a run of neighbouring enumerators: CONF is the fourth from Barm, so it
// gives 4. Inserting or reordering values inside such a run in GedcomTag changes the indexes.
int IndexIn(GedcomTag tag, GedcomTag first, GedcomTag last) {
    return tag >= first && tag <= last ? static_cast<int>(tag) - static_cast<int>(first) + 1 : 0;
}

}  // namespace

GedcomTag TagOf(std::string_view text) {
    // Must come before packing, since a long text would shift its own length and first characters
    // out of the number.
    if (text.empty() || text.size() > kLongestTag) return GedcomTag::Unknown;
    const uint64_t packed = PackedUpper(text);
    for (const PackedTag& entry : PackedTags())
        if (entry.packed == packed) return entry.tag;
    return GedcomTag::Unknown;
}

int UserEventIndex(GedcomTag tag) { return IndexIn(tag, GedcomTag::Barm, GedcomTag::Immi); }

int PreMarriageIndex(GedcomTag tag) { return IndexIn(tag, GedcomTag::Enga, GedcomTag::Mars); }

int SharedNoteIndex(GedcomTag tag) { return IndexIn(tag, GedcomTag::No1, GedcomTag::No3); }

// Spelled out because these numbers do not follow the enum order, where Phon and Titl stand before
// Caus.
int UserTextIndex(GedcomTag tag) {
    switch (tag) {
        case GedcomTag::Caus: return 1;
        case GedcomTag::Nati: return 2;
        case GedcomTag::Reli: return 3;
        case GedcomTag::Ssn: return 4;
        case GedcomTag::Phon: return 5;
        case GedcomTag::Titl: return 6;
        case GedcomTag::Educ: return 7;
        default: return 0;
    }
}

std::string_view TagText(GedcomTag tag) {
    for (const TagName& entry : kTagNames)
        if (entry.tag == tag) return entry.name;
    return {};
}

}  // namespace kinreed
