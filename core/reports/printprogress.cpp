/*
 * Builds the status text in one place, so both page loops show the same three lines while
 * printing.
 */
#include "reports/printprogress.h"

#include <cstdint>
#include <initializer_list>

#include "app/langtext.h"
#include "app/textutil.h"

namespace kinreed {

StatusLines PrintStatusLines(int32_t page, int32_t pageTotal, const std::string& title, const std::string& printerName) {
    return {WithNumbers(LangText(730), {page, pageTotal}), title, LangText(731) + printerName};
}

}  // namespace kinreed
