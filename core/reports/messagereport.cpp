/*
 * Prints one message as the single item of an item report, so the page itself comes from the base
 * class.
 */
#include "reports/messagereport.h"

#include <utility>

#include "reports/columntables.h"

namespace kinreed {

namespace {
constexpr int kIndentMm = 1;
}

tmessagereport::tmessagereport(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages,
                               std::string message)
    : titemreport(title, job, db, pages), message_(std::move(message)) {}

void tmessagereport::SetColumns() { Columns()[0] = MmToX(kIndentMm); }

// The index is ignored because Count() is 1. The line is begun first, since the text goes onto the
// current line.
titemreport::ItemEnd tmessagereport::PrintItem(int32_t) {
    if (!NewLine()) return ItemEnd::Stopped;
    PrintText(0, message_, 'B');
    return ItemEnd::Printed;
}

}  // namespace kinreed
