#pragma once
// The six boxes that choose the GEDCOM tags of the user-defined fields (imexp1..imexp6),
// each beside the database's name of its field (valg1..valg6). The export and the import
// show the same boxes over the same setting words.
#include <array>

#include "app/langcontrols.h"
#include "exchange/gedcommapping.h"

class QComboBox;
class QLabel;

namespace kinreed {

class DatabaseHeader;

class TGedcomMappingBox : public TLangGroupBox {
public:
    static constexpr int kBoxes = 6;

    // `captionTag` is the group's language text; the labels take the header's captions 1..6.
    TGedcomMappingBox(int captionTag, const DatabaseHeader& header, QWidget* parent = nullptr);

    GedcomMapping Mapping() const;
    // An index the box has no entry for shows as "not exported".
    void ShowMapping(const GedcomMapping& mapping);

    // The program's setting words, shown and stored.
    void ShowStoredMapping();
    void StoreMapping() const;

    std::array<QLabel*, kBoxes> valg;
    std::array<QComboBox*, kBoxes> imexp;
};

}  // namespace kinreed
