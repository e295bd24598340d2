#include "reports/printprogress.h"

#include <cstdint>
#include <initializer_list>

#include "app/langtext.h"
#include "app/textutil.h"

namespace kinreed {

namespace {

// The "%d" places of a language text filled in order; the text is the user's, so it is
// never used as a format string.
std::string WithNumbers(std::string text, std::initializer_list<int32_t> numbers) {
    size_t from = 0;
    for (int32_t number : numbers) {
        const size_t at = text.find("%d", from);
        if (at == std::string::npos) break;
        const std::string digits = IntText(number);
        text.replace(at, 2, digits);
        from = at + digits.size();
    }
    return text;
}

}  // namespace

StatusLines PrintStatusLines(int32_t page, int32_t pageTotal, const std::string& title, const std::string& printerName) {
    return {WithNumbers(LangText(730), {page, pageTotal}), title, LangText(731) + printerName};
}

}  // namespace kinreed
