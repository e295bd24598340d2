// kinreed-cli export-html DB OUTDIR [options]: the database, or the persons around one,
// written as a static web site into OUTDIR with the choices of the web site window; what
// was written as one JSON object. Texts on the command line are UTF-8. The tool has no
// picture library, so the pages show no pictures and no background picture.
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/codepage.h"
#include "app/textutil.h"
#include "commands.h"
#include "data/database.h"
#include "exchange/gedcomscope.h"
#include "exchange/htmlplan.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsite.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

constexpr const char* kUsage =
    "usage: kinreed-cli export-html DB OUTDIR [--scope 1-7 --person ID] [--per-page N]\n"
    "         [--show all|none|ENTRY,ENTRY,...] [--show-living] [--no-index] [--sort-first]\n"
    "         [--title TEXT | --no-title] [--webmaster ADDRESS] [--home ADDRESS] [--font NAME]\n"
    "         [--colour NAME=RRGGBB]... [--delete-old]\n"
    "  scopes: 1 whole database, 2 ancestors, 3 ancestors and their descendants,\n"
    "          4 descendants with spouses, 5 as 4 with the spouses' parents, 6 own families,\n"
    "          7 the person alone; --person is needed with scopes 2-7 and not allowed with scope 1\n"
    "  entries of --show (default all but 14): 0 birth, 1 christening, 2 death, 3 burial,\n"
    "          4-5 user events, 6 age, 7 religious name, 8 occupation, 9 reference number,\n"
    "          10-12 user texts, 13 note, 14 private note, 15-17 shared notes, 18 address,\n"
    "          19 ancestor chart, 20 persons on the shared-record pages\n"
    "  colours: background, person, family, chosen, men, women, link, visited, active, text\n"
    "  --delete-old empties OUTDIR first and needs \".web\" in its path\n";

// ParseColour compares these names exactly, so case matters and a name not in the table is
// refused. A new colour needs an entry here and a word in the usage text.
constexpr std::pair<std::string_view, HtmlColour> kColourNames[] = {
    {"background", kBackgroundColour}, {"person", kPersonDataColour}, {"family", kFamilyDataColour},
    {"chosen", kChosenPersonColour},   {"men", kMenColour},           {"women", kWomenColour},
    {"link", kLinkColour},             {"visited", kVisitedLinkColour}, {"active", kActiveLinkColour},
    {"text", kTextColour},
};

// "all", "none" or entry numbers separated by commas.
bool ParseShown(const std::string& text, std::array<bool, kHtmlDataEntries>& shown) {
    // Any text but "all" clears the whole array first, so a list replaces the defaults instead of
    // adding to them, and of several --show options the last one counts.
    shown.fill(text == "all");
    if (text == "all" || text == "none") return true;
    std::istringstream entries(text);
    std::string entry;
    int n = 0;
    // Reads one entry number at a time: "0,2,14" switches on exactly those three. The range test
    // comes before the array is indexed. A bad entry returns false with the earlier ones already
    // set, which does no harm as the caller then gives up the run.
    while (std::getline(entries, entry, ','))
        if (!ParseInt(entry, n) || n < 0 || n >= kHtmlDataEntries) return false;
        else shown[n] = true;
    return true;
}

// NAME=RRGGBB into the stored form (blue, green, red from the high byte down).
bool ParseColour(const std::string& text, HtmlExportSettings& settings) {
    const size_t equals = text.find('=');
    // Exactly six characters must follow the equals sign: "link=0000ff" has 11 characters with the
    // sign at index 4, and 11 - 4 - 1 = 6.
    if (equals == std::string::npos || text.size() - equals - 1 != 6) return false;
    const std::string digits = text.substr(equals + 1);
    // The digits are tested before std::stoul sees them, because it would also take a sign,
    // leading blanks or a "0x" prefix, as in "0x12ab", and throws when it finds no number at all.
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    const auto rgb = static_cast<int32_t>(std::stoul(digits, nullptr, 16));
    for (const auto& [name, slot] : kColourNames)
        if (name == std::string_view(text).substr(0, equals)) {
            // Swaps the outer bytes and leaves green in place: 112233 has red 11, green 22 and
            // blue 33, and is stored as hexadecimal 332211.
            settings.colours[slot] = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
            return true;
        }
    return false;
}

// Writes straight into the settings, so an option not given keeps the default the settings were
// built with. Options may be repeated: --colour adds up over different names, while for the others
// the last one given decides.
bool ReadArguments(const Arguments& args, std::string& database, std::string& folder, HtmlExportSettings& settings) {
    bool personGiven = false;
    int positional = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--show-living") {
            settings.reduceLiving = false;
        } else if (arg == "--no-index") {
            settings.buildIndex = false;
        } else if (arg == "--sort-first") {
            settings.sortByLastName = false;
        } else if (arg == "--no-title") {
            // Shares titleMode with --title, so whichever of the two comes later on the command
            // line decides whether there is a title.
            settings.titleMode = kNoTitle;
        } else if (arg == "--delete-old") {
            settings.deleteOld = true;
        } else if (arg == "--scope" && hasValue) {
            if (!ParseInt(args[++i], settings.scope)) return false;
        } else if (arg == "--person" && hasValue) {
            if (!ParseInt(args[++i], settings.person)) return false;
            personGiven = true;
        } else if (arg == "--per-page" && hasValue) {
            // Unlike --scope and --person, this option has no refusal of its own: the number used
            // is whatever PersonsPerPageOf makes of the text.
            settings.personsPerPage = PersonsPerPageOf(args[++i]);
        } else if (arg == "--show" && hasValue) {
            if (!ParseShown(args[++i], settings.shown)) return false;
        } else if (arg == "--title" && hasValue) {
            settings.titleMode = kOwnTitle;
            // The text is converted before it is cut. Windows-1252 has one byte per character, so
            // the limit counts characters; cutting the UTF-8 first could split a character, since
            // an accented letter takes two bytes there.
            settings.ownTitle = Utf8ToCp1252(args[++i]).substr(0, kOwnTitleLimit);
        } else if (arg == "--webmaster" && hasValue) {
            settings.webmaster = Utf8ToCp1252(args[++i]).substr(0, kWebAddressLimit);
        } else if (arg == "--home" && hasValue) {
            settings.homePage = Utf8ToCp1252(args[++i]).substr(0, kWebAddressLimit);
        } else if (arg == "--font" && hasValue) {
            settings.fontName = Utf8ToCp1252(args[++i]);
        } else if (arg == "--colour" && hasValue) {
            if (!ParseColour(args[++i], settings)) return false;
        } else if (arg.starts_with("--") || positional == 2) {
            return false;
        } else {
            (positional++ == 0 ? database : folder) = arg;
        }
    }
    const bool wholeDatabase = settings.scope == kWholeDatabaseScope;
    // The scope has to lie in the offered range, and exactly one of "whole database" and "person
    // given" must hold. Scope 7, the person alone, therefore needs --person like scopes 2 to 6.
    return positional == 2 && settings.scope >= kWholeDatabaseScope && settings.scope <= kChosenPersonScope &&
           personGiven != wholeDatabase;
}

// Meant for a result that is not Built: the default branch words every outcome without a case of
// its own as a person not in use. The path is quoted only for the three outcomes about creating,
// deleting or writing.
std::string FailureText(const HtmlSiteResult& result, const HtmlExportSettings& settings) {
    const std::string path = " \"" + result.failedPath + "\"";
    switch (result.outcome) {
        case HtmlSiteResult::Outcome::NotWebFolder: return "--delete-old needs \".web\" in the folder's path";
        case HtmlSiteResult::Outcome::CannotCreateFolder: return "cannot create the folder" + path;
        case HtmlSiteResult::Outcome::CannotEmptyFolder: return "cannot delete" + path;
        case HtmlSiteResult::Outcome::CannotWrite: return "cannot write" + path;
        default: return "person " + IntText(settings.person) + " is not in use";
    }
}

}  // namespace

int RunExportHtml(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string database, folder;
    HtmlExportSettings settings;
    if (!ReadArguments(args, database, folder, settings)) {
        err << kUsage;
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(database, db, err)) return 1;
    HtmlSiteTarget target;
    target.folder = folder;
    const HtmlSiteResult result = BuildHtmlSite(db, settings, target);
    // The JSON object is written only after a complete build, so a failed run leaves the output
    // stream empty and explains itself on the error stream.
    if (result.outcome != HtmlSiteResult::Outcome::Built) {
        err << "kinreed-cli: " << FailureText(result, settings) << "\n";
        return 1;
    }
    JsonWriter json(out);
    json.BeginObject();
    // The member names are what a calling script reads, so renaming one changes the tool's
    // interface.
    json.Field("collected", result.collected);
    json.Field("included", result.included);
    json.Field("person_pages", result.personPages);
    json.Field("shared_pages", result.sharedPages);
    json.Field("index_pages", result.indexPages);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
