#pragma once
// A page drawn into a picture instead of onto paper: preview pages are kept this way,
// and printed pages pass through one so that they measure exactly as the preview did.
#include "app/canvas.h"

namespace kinreed {

class RecordedPage {
public:
    virtual ~RecordedPage() = default;
    // Throws away what the page held and opens a canvas on it that measures as the printer does.
    virtual Canvas& Open() = 0;
    // Ends the recording; the canvas of Open is gone.
    virtual void Close() = 0;
};

}  // namespace kinreed
