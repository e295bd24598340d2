#pragma once
// Where the pages of a list report go: onto paper or into the preview. The report asks
// for each page's canvas here and, at each page break, whether it must stop.
#include <cstdint>

#include "app/canvas.h"

namespace kinreed {

class PageOutput {
public:
    virtual ~PageOutput() = default;
    // The canvas page `page` is drawn on, until EndPage.
    virtual Canvas& BeginPage(int32_t page) = 0;
    virtual void EndPage(int32_t page) = 0;
    // Asked at a page break, before `nextPage` begins.
    virtual bool MustStop(int32_t nextPage) = 0;
};

}  // namespace kinreed
