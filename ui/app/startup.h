#pragma once
// The start-up that comes before the main window's controls are captioned:
// profile, language question and language file, printer, help file, the picture
// library's language, month names.
namespace kinreed {

// False when the program must end (no language file at all; the user has been told).
bool RunStartupSequence();

}  // namespace kinreed
