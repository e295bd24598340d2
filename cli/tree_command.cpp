// kinreed-cli tree DB KIND ROOT OUT.pdf [--generations N] [--mode 10|20|30|40] [--paper A4|A3|Letter]:
// builds tree kind KIND from person ROOT as the tree settings start it with the shipped
// settings, lays it out on the paper's pages and writes every sheet into a PDF file, as
// the tree print window saves it.
#include <QPageSize>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/profile.h"
#include "app/textutil.h"
#include "commands.h"
#include "data/database.h"
#include "guisession.h"
#include "json_writer.h"
#include "load_database.h"
#include "reports/pdffiledevice.h"
#include "trees/papertree.h"
#include "trees/treesetup.h"
#include "trees/treestate.h"

namespace kinreed::cli {

namespace {

constexpr const char* kUsage =
    "usage: kinreed-cli tree DB KIND ROOT OUT.pdf [--generations N] [--mode 10|20|30|40] [--paper A4|A3|Letter]\n"
    "  KIND: 1 ancestors, 2 descendants, 3 hourglass, 4 all relatives, 5 descendant fan,\n"
    "        6 ancestor fan, 7 blood relatives\n"
    "  ROOT: the record number of the person the tree starts from\n"
    "  --generations: 1-999 (99 when not given; kinds 4 and 7 always take 90)\n"
    "  --mode: 10 sheets, 20 poster (kinds 1-4 and 7; 10 when not given), 30 the descendant\n"
    "          fan (kind 5), 40 the ancestor fan (kind 6)\n"
    "  --paper: A4 when not given, always upright\n";

constexpr int kMaxGenerations = 999;  // the settings' field takes three digits
constexpr int kPrintResolution = 600;  // dots per inch, as the print window's PDF output

struct TreeArguments {
    std::string database;
    int kind = 0;
    int root = 0;
    std::string output;
    int generations = 99;
    int mode = 0;  // 0: the kind's own
    QPageSize::PageSizeId paper = QPageSize::A4;
};

bool ReadPaper(const std::string& name, QPageSize::PageSizeId& paper) {
    const std::pair<const char*, QPageSize::PageSizeId> papers[] = {
        {"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"Letter", QPageSize::Letter}};
    for (const auto& [known, id] : papers)
        if (CompareIgnoreCase(name, known) == 0) {
            paper = id;
            return true;
        }
    return false;
}

bool EndsWithPdf(const std::string& path) {
    return path.size() > 4 && CompareIgnoreCase(path.substr(path.size() - 4), ".pdf") == 0;
}

// False after a message on `err`.
bool ReadArguments(const Arguments& args, TreeArguments& parsed, std::ostream& err) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--generations" && hasValue) {
            if (!ParseInt(args[++i], parsed.generations) || parsed.generations < 1 || parsed.generations > kMaxGenerations) {
                err << "kinreed-cli: --generations takes a number from 1 to " << kMaxGenerations << "\n";
                return false;
            }
        } else if (arg == "--mode" && hasValue) {
            if (!ParseInt(args[++i], parsed.mode) ||
                (parsed.mode != 10 && parsed.mode != 20 && parsed.mode != 30 && parsed.mode != 40)) {
                err << "kinreed-cli: --mode is 10 (sheets), 20 (poster), 30 or 40 (fan charts)\n";
                return false;
            }
        } else if (arg == "--paper" && hasValue) {
            if (!ReadPaper(args[++i], parsed.paper)) {
                err << "kinreed-cli: --paper is A4, A3 or Letter\n";
                return false;
            }
        } else if (arg.starts_with("--")) {
            err << "kinreed-cli: unknown option " << arg << "\n" << kUsage;
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 4) {
        err << kUsage;
        return false;
    }
    parsed.database = positional[0];
    parsed.output = positional[3];
    if (!ParseInt(positional[1], parsed.kind) || parsed.kind < 1 || parsed.kind > 7) {
        err << "kinreed-cli: the tree kind is a number from 1 to 7\n" << kUsage;
        return false;
    }
    if (!ParseInt(positional[2], parsed.root) || parsed.root <= 0) {
        err << "kinreed-cli: the root is a person's record number\n";
        return false;
    }
    if (!EndsWithPdf(parsed.output)) {
        err << "kinreed-cli: the output file must end in .pdf\n";
        return false;
    }
    // The fan kinds exist only as their fan, and the fans only for their kinds.
    const int ownMode = OutputModeOf(parsed.kind, TreeOutput::Sheets);
    if (parsed.mode == 0) parsed.mode = ownMode;
    if (IsFanKind(parsed.kind) ? parsed.mode != ownMode : parsed.mode >= 30) {
        err << "kinreed-cli: tree kind " << parsed.kind << " is not printed in mode " << parsed.mode
            << " (30 is the descendant fan, kind 5; 40 the ancestor fan, kind 6)\n";
        return false;
    }
    return true;
}

// The tree settings of the profile with the command's kind, generations and output.
void StartParameters(const TreeArguments& parsed, const tperson& root, ttre2parm& parm) {
    TreeSetupChoices choices = ReadTreeSetup(Profile());
    choices.kind = parsed.kind;
    choices.output = parsed.mode == 20 ? TreeOutput::Poster : TreeOutput::Sheets;
    choices.generations = std::to_string(parsed.generations);
    StartTreeParm(choices, &root, parm);  // cannot refuse: the generations are a number
}

}  // namespace

int RunTree(const Arguments& args, std::ostream& out, std::ostream& err) {
    TreeArguments parsed;
    if (!ReadArguments(args, parsed, err)) return 2;
    Database db;
    if (!LoadDatabaseFile(parsed.database, db, err)) return 1;
    tperson* root = db.Person(parsed.root);
    if (!root || !root->InUse()) {
        err << "kinreed-cli: the database has no person " << parsed.root << "\n";
        return 1;
    }
    TreeState tree;
    StartParameters(parsed, *root, tree.Parm);
    GuiSession session;
    PdfFileDevice device(parsed.output, parsed.paper);
    device.Printer().setResolution(kPrintResolution);
    try {
        StartPaperTree(tree, db, *root, device.Printer());
    } catch (const std::range_error& error) {  // a tree limit, or a layout that does not fit the paper
        err << "kinreed-cli: " << error.what() << "\n";
        return 1;
    }
    PrintTreeSheets(tree, db, device, device.Printer());
    if (!device.Written()) {
        err << "kinreed-cli: " << device.Error() << "\n";
        return 1;
    }
    JsonWriter json(out);
    json.BeginObject();
    json.Field("boxes", tree.PersonCount);
    json.Field("pages", tree.Parm.PagesAcross * tree.Parm.PagesDown);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
