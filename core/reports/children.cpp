#include "reports/children.h"

#include <algorithm>

#include "app/langtext.h"
#include "data/database.h"
#include "data/familyops.h"
#include "reports/columntables.h"
#include "reports/ownfamilies.h"
#include "reports/personblock.h"

namespace kinreed {

namespace {

constexpr int kMarriedText = 166, kSpousesOption = 21;
constexpr int kValueIndent = 6, kPlaceIndent = 13;
// Deeper generations are drawn at this depth, so that the place column stays in the table.
constexpr int kDeepest = ColumnTable::kColumns - 1 - kPlaceIndent;

// The person block of a generation: its columns are indented by the depth and every
// line starts with a dot in each column up to it.
class GenerationBlock : public PersonBlock {
public:
    GenerationBlock(tkindreport& report, const Database& db, const tlistparm& job, int depth)
        : PersonBlock(report, db, job,
                      {.labelColumn = depth + 1, .valueColumn = depth + kValueIndent, .placeColumn = depth + kPlaceIndent}),
          depth_(depth) {}

protected:
    bool NextLine() override {
        if (!PersonBlock::NextLine()) return false;
        for (int column = 0; column <= depth_; ++column) report_.PrintText(column, ".", 'N');
        return true;
    }

private:
    int depth_;
};

}  // namespace

void tchildren::SetColumns() {
    const int step = NormalWidth("AB");
    for (int column = 0; column < ColumnTable::kColumns; ++column) {
        AlternateColumns()[column] = column * step;
        Columns()[column] = column * step;
    }
}

titemreport::ItemEnd tchildren::PrintItem(int32_t index) {
    tperson& person = ItemPerson(index);
    const int depth = std::clamp(person.Mark() - 1, 0, kDeepest);
    if (!NewLine()) return ItemEnd::Stopped;
    for (int column = 0; column < depth; ++column) PrintText(column, "*", 'N');
    PrintText(depth, DisplayNameOf(person), 'B');
    StampPage(person);
    GenerationBlock block(*this, db_, job_, depth);
    if (!block.Facts(person, true, false)) return ItemEnd::Stopped;
    if (!job_.Option(kSpousesOption)) return ItemEnd::Printed;
    for (const tfamily* family : OwnFamilies(db_, person)) {
        const tperson* spouse = PartnerOf(db_, *family, person);
        if (spouse && !block.Line(LangText(kMarriedText), DisplayNameOf(*spouse))) return ItemEnd::Stopped;
    }
    return ItemEnd::Printed;
}

}  // namespace kinreed
