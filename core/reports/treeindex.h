#pragma once
// The tree index (kind 97): after a poster, every person of the tree by name with the
// sheet the box is on, in two columns a page, the initials set off in shaded bands.
#include <cstdint>

#include "reports/kindreport.h"

namespace kinreed {

class Database;
class TreeState;

// The job of the tree index: the persons of the tree by name, each once, their page stamps
// set to the sheet their box is on; the root as the start person.
void FillTreeIndexJob(TreeState& tree, Database& db, int32_t root, tlistparm& job);

class ttree_index : public tkindreport {
public:
    using tkindreport::tkindreport;

    void PrintPage(int32_t page) override;

protected:
    void SetColumns() override;

private:
    void Heading();
    // Text drawn so that it ends at `column`.
    void PrintRightTo(int column, std::string_view text, char style);
    void ToRightHalf();

    char lastInitial_ = 0;
    bool rightHalf_ = false;
    int32_t columnTop_ = 0;
};

}  // namespace kinreed
