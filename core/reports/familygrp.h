#pragma once
// The family group sheet (kind 9): a main person a page with its facts and parents, then
// each of its marriages under a shaded band: the spouse, the family's facts, notes and
// picture, and the children with their facts; the adopted children last.
#include <cstdint>
#include <string>
#include <vector>

#include "reports/sheetreport.h"

namespace kinreed {

class PersonBlock;
class tfamily;

class tfamilygrp : public tsheetreport {
public:
    using tsheetreport::tsheetreport;

    // Where text ends on the right: left of the family picture beside it.
    int32_t TextRight() const;

protected:
    void SetColumns() override;
    bool PrintSheet(int32_t index) override;

private:
    bool Marriage(PersonBlock& block, const tperson& person, const tfamily& family);
    void FamilyPicture(const tfamily& family);
    // The shaded heading and a name with its facts for each child.
    bool ChildGroup(PersonBlock& block, int label, const std::vector<const tperson*>& children);

    // The family picture drawn last, on its page.
    CanvasRect picture_;
    int32_t picturePage_ = 0;
};

}  // namespace kinreed
