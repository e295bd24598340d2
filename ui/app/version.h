#pragma once
// The program's title (the application's name in the window list) and the version the main window shows.
namespace kinreed {

inline constexpr const char* kProgramTitle = "Kinreed 6.01b";
inline constexpr const char* kVersionText = "Version 6.01c";

}  // namespace kinreed
