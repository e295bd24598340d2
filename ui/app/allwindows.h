#pragma once

namespace kinreed {

// Makes every window that commands open by name known to the main window.
void RegisterAllWindows();

}  // namespace kinreed
