// make-desktop-files FOLDER PROGRAM: the desktop entry that starts PROGRAM and the MIME type
// of the databases, as the installer writes them, for the system-wide package.
#include <fstream>
#include <iostream>

#include "desktopintegration.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-desktop-files FOLDER PROGRAM\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::ofstream entry(folder / kinreed::setup::kDesktopFileName, std::ios::trunc);
    entry << kinreed::setup::DesktopEntry(argv[2]);
    std::ofstream mime(folder / "kinreed.xml", std::ios::trunc);
    mime << kinreed::setup::MimeTypeDefinition();
    return entry && mime ? 0 : 1;
}
