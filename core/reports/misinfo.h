#pragma once
// The missing-information overview (kind 7): a lettered legend of the chosen fields at
// the top of each page, then two lines a person: its name, and for every field of the
// legend "+" when the person has it, else the field's letter.
#include <cstdint>
#include <string>
#include <vector>

#include "reports/itemreport.h"

namespace kinreed {

class tmis_info : public titemreport {
public:
    using titemreport::titemreport;

    // Makes the legend from the options.
    void StartPrint() override;

protected:
    void SetColumns() override;
    // The legend.
    void BelowHeader() override;
    ItemEnd PrintItem(int32_t index) override;

private:
    struct LegendEntry {
        std::string text;  // the letter, " = " and what it stands for
        int field = 0;     // the person field whose presence is shown
    };

    void AddEntry(const std::string& label, int suffixText, int field);

    std::vector<LegendEntry> legend_;
};

}  // namespace kinreed
