/*
 * Ties the installed program to the user's desktop: it builds the desktop entry and the MIME
 * definition as text, places them with the icons through the installer's file functions, and edits
 * the user's list of default programs. IntegrateWithDesktop drives the installing side and notes
 * in the log the list's path and whether the list is new. RemoveDefaultProgram needs that path and
 * flag to undo the edit. The list is read whole, filtered line by line and rewritten, so other
 * programs' lines keep their order.
 */
#include "desktopintegration.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace kinreed::setup {

namespace {

constexpr const char* kDefaultsSection = "[Default Applications]";
// The MIME type with its slash turned into a dash. The definition's icon element and the installed
// icon's file name must both carry it, or .ge6 files show no icon of their own.
constexpr const char* kMimeIconName = "application-x-kinreed";

// Exec takes its arguments quoted with ", `, $ and \ escaped, and the whole value then
// doubles every backslash, as every string of the entry does.
std::string QuotedExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // The second pass runs over the finished quoted text, so it also doubles the backslashes just
    // added: a$b becomes "a\$b" and then "a\\$b", and a single backslash ends as four.
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// A file that is missing or cannot be opened gives no lines, so callers treat it as an empty list.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. The inner block closes the stream before the file takes the target's name.
    const std::filesystem::path temporary = file.string() + ".kinreed-new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

// Adding and removing both build the line here, so the uninstaller's exact comparison finds what
// was written.
std::string OurDefaultLine() { return std::string(kMimeType) + "=" + kDesktopFileName + ";"; }

// A prefix test; the equals sign in it keeps a longer type name, such as
// application/x-kinreed-old, from matching.
bool IsTypeLine(const std::string& line) { return line.rfind(std::string(kMimeType) + "=", 0) == 0; }

}  // namespace

std::string DesktopEntry(const std::filesystem::path& program) {
    std::ostringstream entry;
    // For /opt/kin/kinreed the Exec value is "/opt/kin/kinreed" %f. The field code stays outside
    // the quotes, where the launcher replaces it with the path of the opened file.
    entry << "[Desktop Entry]\n"
          << "Type=Application\n"
          << "Name=Kinreed 6.0\n"
          << "GenericName=Family history\n"
          << "Comment=Keep a family database, draw trees and print reports\n"
          << "Exec=" << QuotedExecArgument(program.string()) << " %f\n"
          << "Icon=kinreed\n"
          << "Terminal=false\n"
          << "Categories=Office;\n"
          << "MimeType=" << kMimeType << ";\n";
    return entry.str();
}

std::string MimeTypeDefinition() {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        << "  <mime-type type=\"" << kMimeType << "\">\n"
        << "    <comment>Kinreed data</comment>\n"
        << "    <icon name=\"" << kMimeIconName << "\"/>\n"
        << "    <glob pattern=\"*.ge6\"/>\n"
        << "  </mime-type>\n"
        << "</mime-info>\n";
    return xml.str();
}

void IntegrateWithDesktop(const std::filesystem::path& destination, const std::filesystem::path& icon,
                          const UserPlaces& places, InstallLog& log) {
    InstallText(places.Applications() / kDesktopFileName, DesktopEntry(destination / "kinreed"), log);
    // One picture goes in under two names: "kinreed" is what the entry's Icon line asks for, the
    // other serves the data files.
    InstallFile(icon, places.Icons() / "apps" / "kinreed.png", log);
    InstallFile(icon, places.Icons() / "mimetypes" / (std::string(kMimeIconName) + ".png"), log);
    if (InstallText(places.Mime() / "packages" / "kinreed.xml", MimeTypeDefinition(), log)) {
        log.mimeFolder = places.Mime();
        RefreshMimeDatabase(places.Mime());
    }
    // AddDefaultProgram makes no folders, unlike InstallText and InstallFile, so this one is made
    // and logged beforehand.
    MakeFolder(places.configHome, log);
    bool created = false;
    if (AddDefaultProgram(places.MimeApps(), created)) {
        log.defaults = places.MimeApps();
        // A flag already set in the log stays set, even if this call found the list in place.
        log.defaultsCreated = log.defaultsCreated || created;
    } else {
        log.notes.push_back("could not make Kinreed the default program in " + places.MimeApps().string());
    }
}

bool AddDefaultProgram(const std::filesystem::path& mimeApps, bool& created) {
    std::error_code ec;
    // The rename in WriteLines would put a plain file where the link was. `created` keeps the
    // caller's value here.
    if (std::filesystem::is_symlink(mimeApps, ec)) return false;
    // Must be asked before WriteLines, after which the file exists in either case.
    created = !std::filesystem::exists(mimeApps, ec);
    std::vector<std::string> lines = ReadLines(mimeApps);
    std::vector<std::string> kept;
    bool inDefaults = false, placed = false;
    for (const std::string& line : lines) {
        // Any section header switches the flag, so lines for our type outside the default section
        // are kept.
        if (!line.empty() && line[0] == '[') inDefaults = line == kDefaultsSection;
        if (inDefaults && IsTypeLine(line)) continue;  // another program's claim gives way
        kept.push_back(line);
        // Our line follows the first default header; a repeated section only loses its claims on
        // the type. A second run drops the old line and adds it again, so it never doubles.
        if (line == kDefaultsSection && !placed) {
            kept.push_back(OurDefaultLine());
            placed = true;
        }
    }
    if (!placed) {
        kept.push_back(kDefaultsSection);
        kept.push_back(OurDefaultLine());
    }
    return WriteLines(mimeApps, kept);
}

void RemoveDefaultProgram(const std::filesystem::path& mimeApps, bool created) {
    std::vector<std::string> lines = ReadLines(mimeApps);
    std::vector<std::string> kept;
    bool meaningful = false;
    for (const std::string& line : lines) {
        if (line == OurDefaultLine()) continue;
        kept.push_back(line);
        // Blank lines and the bare default header do not count as content. A line for our type
        // that was changed later differs from ours, so it stays and keeps the file.
        if (!line.empty() && line != kDefaultsSection) meaningful = true;
    }
    std::error_code ec;
    // If no line was dropped, the list is not rewritten at all.
    if (created && !meaningful)
        std::filesystem::remove(mimeApps, ec);
    else if (kept.size() != lines.size())
        WriteLines(mimeApps, kept);
}

void RefreshMimeDatabase(const std::filesystem::path& mimeFolder) {
    const std::string command = "update-mime-database '" + mimeFolder.string() + "' >/dev/null 2>&1";
    // The shell command holds the path in single quotes, which a quote inside the path would end
    // early; such a folder gets no refresh.
    if (mimeFolder.string().find('\'') != std::string::npos) return;
    if (std::system("command -v update-mime-database >/dev/null 2>&1") != 0) return;
    (void)std::system(command.c_str());
}

}  // namespace kinreed::setup
