// kinreed-uninstall [DESTINATION]: removes what the installation into DESTINATION (by
// default the folder of this program) wrote, as its manifest lists it; the user's own
// files stay. What was done as JSON.
#include <filesystem>
#include <iostream>

#include "manifest.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc > 2) {
        std::cerr << "usage: kinreed-uninstall [DESTINATION]\n";
        return 2;
    }
    std::error_code ec;
    const fs::path destination =
        argc == 2 ? fs::absolute(argv[1], ec) : fs::canonical("/proc/self/exe", ec).parent_path();
    if (!fs::exists(destination / kinreed::setup::kManifestName, ec)) {
        std::cerr << "kinreed-uninstall: " << destination << " holds no Kinreed installation\n";
        return 1;
    }
    const kinreed::setup::UninstallOutcome outcome = kinreed::setup::Uninstall(destination);
    std::cout << "{\"removed\":" << outcome.removed << ",\"kept\":[";
    for (size_t i = 0; i < outcome.kept.size(); ++i) std::cout << (i ? "," : "") << '"' << outcome.kept[i] << '"';
    std::cout << "]}\n";
    return 0;
}
