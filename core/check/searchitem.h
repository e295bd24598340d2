#pragma once
// One hit of the search: a person or a family, held by record number so that a
// record repaired or deleted meanwhile is looked up afresh, with its label.
#include <cstdint>
#include <string>

#include "check/listitem.h"

namespace kinreed {

class Database;

class tsearchitem : public tdlistitem {
public:
    tsearchitem(const Database& db, bool isPerson, int32_t record, int label);

    bool IsPerson() const { return isPerson_; }
    int32_t Record() const { return record_; }
    // The language text of the kind of data matched.
    int Label() const { return label_; }
    // The person's display name (with record number when the profile says so) or the couple text.
    std::string Name() const;

    int Kind() const override { return label_; }
    // The label text, three blanks and the name.
    std::string Text() const override;
    // The label 5 pixels from the left; the name at one column for every label, 5 pixels
    // past the end of the widest label, so that no label runs into a name.
    void Draw(Canvas& canvas, const CanvasRect& rect) const override;

private:
    const Database& db_;
    bool isPerson_;
    int32_t record_;
    int label_;
};

}  // namespace kinreed
