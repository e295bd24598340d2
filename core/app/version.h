#pragma once
// The program's title (the application's name in the window list) and its version,
// shown by the main window and written into exported files.
namespace kinreed {

inline constexpr const char* kProgramTitle = "Kinreed 6.01b";
inline constexpr const char* kProgramVersion = "6.01c";
inline constexpr const char* kVersionText = "Version 6.01c";

}  // namespace kinreed
