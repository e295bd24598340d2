/*
 * Prints a person's facts and parents, then the marriages one after another, then the adopted
 * children. PrintSheet makes one block and hands it down to Marriage and ChildGroup; a false from
 * a step ends the sheet and is passed up. The family picture ties the parts together:
 * FamilyPicture notes its rectangle and page, and TextRight, used by the block and the shaded
 * bands, narrows the lines beside it.
 */
#include "reports/familygrp.h"

#include "app/langtext.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/familyops.h"
#include "reports/ownfamilies.h"
#include "reports/personblock.h"

namespace kinreed {

namespace {

constexpr int kFamilyPictureOption = 29, kFamilySharedNotesOption = 33, kChildrenOption = 28;
constexpr int kFamilyPicturePattern = 3;
constexpr int kSharedNoteText = 1676, kChildrenText = 182, kAdoptedChildrenText = 300;
constexpr int kFirstSharedNoteField = 11, kSharedNoteTitleOffset = 500;
constexpr int kPictureDropMm = 2, kPictureGapMm = 3, kPictureFrameMm = 1;
constexpr int kBandInsetMm = 5, kChildBandInsetMm = 10;
constexpr int kHeadingColumn = 3;

// The person block whose rich text keeps clear of the family picture.
class FamilyGroupBlock : public PersonBlock {
public:
    FamilyGroupBlock(tfamilygrp& report, const Database& db, const tlistparm& job)
        : PersonBlock(report, db, job, {}), group_(report) {}

protected:
    // Asked of the report at the time of use, as the limit changes once the lines pass below the
    // picture.
    int32_t TextRight() const override { return group_.TextRight(); }

private:
    const tfamilygrp& group_;
};

}  // namespace

void tfamilygrp::SetColumns() { SetPersonColumns(1, 5, "ABCDEFGHIJKLMNO"); }

int32_t tfamilygrp::TextRight() const {
    // A line is beside the picture while its top lies above the picture's bottom on the same page;
    // a picture on an earlier page has no effect.
    const bool besidePicture = picturePage_ == job_.Page && CurrentLine().top < picture_.bottom;
    return besidePicture ? picture_.left - MmToX(kPictureGapMm) : RightEdge();
}

bool tfamilygrp::PrintSheet(int32_t index) {
    tperson& person = ItemPerson(index);
    // No second title box when the last sheet was for the same person.
    if (lastPerson_ != &person) TitleBox(ColumnX(0), DisplayNameOf(person));
    lastPerson_ = &person;
    StampPage(person);
    // Forgets the picture of the sheet before, whose rectangle could otherwise narrow this one's
    // text.
    picturePage_ = 0;
    FamilyGroupBlock block(*this, db_, job_);
    if (!block.Facts(person, true, false) || !block.Parents(person)) return false;
    for (const tfamily* family : OwnFamilies(db_, person))
        if (!Marriage(block, person, *family)) return false;
    return !job_.Option(kChildrenOption) ||
           ChildGroup(block, kAdoptedChildrenText, AdoptedChildrenOf(person));
}

bool tfamilygrp::Marriage(PersonBlock& block, const tperson& person, const tfamily& family) {
    if (!NewLine()) return false;
    // Comes before the band, so that TextRight already knows the picture and the band stops to the
    // left of it.
    if (job_.Option(kFamilyPictureOption)) FamilyPicture(family);
    ShadeBand({ColumnX(0), CurrentLine().top, TextRight() - MmToX(kBandInsetMm), CurrentLine().bottom}, true);
    // Without a partner the name, facts and parents are left out, but the family's own facts,
    // notes and children still print.
    const tperson* spouse = PartnerOf(db_, family, person);
    if (spouse) PrintText(1, DisplayNameOf(*spouse), 'B');
    if (!block.FamilyFacts(family)) return false;
    if (spouse && !(block.Facts(*spouse, true, false) && block.Parents(*spouse))) return false;
    if (!block.FamilyNotes(family)) return false;
    if (job_.Option(kFamilySharedNotesOption)) {
        // Fields 11 to 13 are tested by their own number and their text is read 500 higher: field
        // 12 gives 512.
        for (int field = kFirstSharedNoteField; field < kFirstSharedNoteField + 3; ++field) {
            if (!HasFamilyField(db_, family, field)) continue;
            if (!block.Line(LangText(kSharedNoteText), FamilyFieldText(db_, family, kSharedNoteTitleOffset + field, false)))
                return false;
        }
    }
    return !job_.Option(kChildrenOption) || ChildGroup(block, kChildrenText, ChildrenOf(db_, family));
}

void tfamilygrp::FamilyPicture(const tfamily& family) {
    const int32_t number = SelectedPicture(family, db_.Header.Pattern(kFamilyPicturePattern), 1, pictures_);
    if (number < 0) return;
    const int32_t top = CurrentLine().bottom + MmToY(kPictureDropMm);
    const CanvasRect rect{RightEdge() - MmToX(ReportPictureSizeMm()), top, RightEdge(), top + MmToY(ReportPictureSizeMm())};
    // A picture that could not be drawn is not noted, so it takes no width from the text.
    if (!FramedPicture(number, rect, MmToX(kPictureFrameMm), MmToY(kPictureFrameMm))) return;
    picture_ = rect;
    picturePage_ = job_.Page;
}

bool tfamilygrp::ChildGroup(PersonBlock& block, int label, const std::vector<const tperson*>& children) {
    // No children means no heading, and the sheet goes on.
    if (children.empty()) return true;
    if (!NewLine()) return false;
    ShadeBand({ColumnX(1), CurrentLine().top, TextRight() - MmToX(kChildBandInsetMm), CurrentLine().bottom}, true);
    PrintText(kHeadingColumn, LangText(label), 'B');
    for (const tperson* child : children) {
        if (!NewLine()) return false;
        PrintText(1, DisplayNameOf(*child), 'B');
        if (!block.Facts(*child, true, false)) return false;
    }
    return true;
}

}  // namespace kinreed
