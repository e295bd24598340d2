#pragma once
// The abort dialog as the page loops see it: three status lines and a button that
// asks the printing to stop. It starts with its abort flag clear.
#include <array>
#include <cstdint>
#include <string>

namespace kinreed {

using StatusLines = std::array<std::string, 3>;

class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual void Show() = 0;
    virtual void SetLines(const StatusLines& lines) = 0;
    // Whether the user asked to stop; a click on the button that is waiting is taken first.
    virtual bool AbortRequested() = 0;
};

// Line 1: language text 730 with the page and the page total, line 2: the job title,
// line 3: language text 731 and the printer's name.
StatusLines PrintStatusLines(int32_t page, int32_t pageTotal, const std::string& title, const std::string& printerName);

}  // namespace kinreed
