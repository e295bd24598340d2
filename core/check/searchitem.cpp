/*
 * Gives a search hit its text and draws it as two columns, label and name. The item stores a
 * record number, not a pointer, and each call of Name looks the record up again, so a changed name
 * shows at the next drawing.
 */
#include "check/searchitem.h"

#include <algorithm>

#include "app/langtext.h"
#include "app/profile.h"
#include "check/textsearch.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kCoupleField = 5;
constexpr int kIndent = 5;

}  // namespace

tsearchitem::tsearchitem(const Database& db, bool isPerson, int32_t record, int label)
    : db_(db), isPerson_(isPerson), record_(record), label_(label) {}

std::string tsearchitem::Name() const {
    if (isPerson_) {
        const tperson* person = db_.Person(record_);
        // A record that is gone gives an empty name, and the line then shows its label alone.
        return person ? DisplayName(*person, Profile().ShowRecordNumbers()) : std::string();
    }
    const tfamily* family = db_.Family(record_);
    return family ? FamilyFieldText(db_, *family, kCoupleField, false) : std::string();
}

std::string tsearchitem::Text() const { return LangText(label_) + "   " + Name(); }

void tsearchitem::Draw(Canvas& canvas, const CanvasRect& rect) const {
    int widest = 0;
    // Measured over all labels, not just this one: if the widest takes 80 pixels, every name
    // starts 90 from the left edge.
    for (int label : HitLabels()) widest = std::max(widest, canvas.TextWidth(LangText(label)));
    canvas.TextOutClipped(rect, rect.left + kIndent, rect.top, LangText(label_));
    canvas.TextOutClipped(rect, rect.left + kIndent + widest + kIndent, rect.top, Name());
}

}  // namespace kinreed
