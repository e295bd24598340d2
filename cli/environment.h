#pragma once
// The settings a headless run works with: the program folder, the shipped profile
// (never the user's own, so that results do not depend on who runs the tool) and
// the English texts and month names.
namespace kinreed::cli {

void PrepareEnvironment(const char* argv0);

}  // namespace kinreed::cli
