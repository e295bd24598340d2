#pragma once
// The statistics chart on paper (kind 99): the title in a shaded box and below it the
// chart, drawn from the figures, so that the preview, the printer and a PDF file show
// the same picture.
#include <cstdint>
#include <optional>

#include "check/statistics.h"
#include "reports/kindreport.h"

namespace kinreed {

// The chart the statistics window hands to the report; none when there is nothing to print.
std::optional<StatisticChart>& DiagramChart();

class tdiagram : public tkindreport {
public:
    using tkindreport::tkindreport;

    void PrintPage(int32_t page) override;
};

}  // namespace kinreed
