// kinreed-cli: the headless companion of the program, for scripting and testing.
#include <iostream>
#include <string>

#include "app/largepages.h"
#include "commands.h"
#include "environment.h"

namespace {

// Takes the stream because main uses it twice: on std::cout when help is asked for, on std::cerr
// after an unknown command. The command list is kept by hand and nothing ties it to the chain of
// comparisons in main, so a command or option that changes there or in its Run function must be
// changed here too. The exit codes in the last line are the ones scripts rely on.
void PrintHelp(std::ostream& out) {
    out << "kinreed-cli: headless tools for Kinreed family databases\n"
           "\n"
           "usage: kinreed-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "commands:\n"
           "  help                 show this text\n"
           "  info DB              size and kind of database DB as JSON\n"
           "  dump DB              every record of database DB as JSON\n"
           "  generate N OUT.ge6   write a synthetic database of N persons to OUT.ge6\n"
           "  export-gedcom DB OUT.ged [--scope 1-6 --person ID] [--unicode | --utf8] [--rtf]\n"
           "                       write database DB (or the relatives of one person) as GEDCOM\n"
           "  import-gedcom IN.ged OUT.ge6 [--add DB] [--map FIELD=TAG ...]\n"
           "                       read GEDCOM file IN.ged into a new database (or after the records\n"
           "                       of database DB) and write it to OUT.ge6; the counts as JSON;\n"
           "                       --map puts a user field (usertext1-3, userevent1-2, engagement)\n"
           "                       on a tag\n"
           "  import-gedcom IN.ged --scan [--map FIELD=TAG ...]\n"
           "                       the tags of IN.ged that no field takes, with their counts, as JSON\n"
           "  export-html DB OUTDIR [--scope 1-7 --person ID] [--per-page N] [--show ...] [...]\n"
           "                       write database DB (or the persons around one) as a web site;\n"
           "                       the counts as JSON\n"
           "  convert-dates DB FORMAT OUT.ge6\n"
           "                       every date of DB rewritten in date format FORMAT (0-9) and the\n"
           "                       database written to OUT.ge6; the counts as JSON\n"
           "  validate DB [--repair OUT.ge6]\n"
           "                       the link problems and the data validation's problems of DB as\n"
           "                       JSON; with --repair the repaired database is written to OUT.ge6\n"
           "  report DB KIND OUT.pdf|OUT.rtf [--person ID] [--scope N] [--options d1,d5,...]\n"
           "                       report kind KIND of database DB written to OUT as PDF or RTF;\n"
           "                       the kind and the pages as JSON\n"
           "  form DB FORM.krf OUT.pdf [--person ID] [--scope N]\n"
           "                       form FORM.krf printed for a person of DB (the first when none is\n"
           "                       named) or the persons of a scope, written to OUT.pdf; the persons\n"
           "                       and the pages as JSON\n"
           "  stats DB             the figures of every statistic of DB as JSON\n"
           "  calendar DB YYYY-MM  the birthdays and wedding anniversaries of one month as JSON\n"
           "  backup DB DIR [--medium-size BYTES]\n"
           "                       write DB as a backup set: medium 1 in DIR, medium n in DIR/n,\n"
           "                       BYTES the room on each medium; the files as JSON\n"
           "  restore DIR/NAME.1 OUT.ge6\n"
           "                       read the backup set starting with DIR/NAME.1 (its media checked\n"
           "                       whole first) and write it to OUT.ge6; the counts as JSON\n"
           "  merge DB OTHER OUT.ge6\n"
           "                       every record of database OTHER added after those of DB, written\n"
           "                       to OUT.ge6; the records added as JSON\n"
           "  duplicates DB [--criterion 2|3|4]\n"
           "                       the persons of DB sharing a first name (2), last name (3) or\n"
           "                       full name (4, the default), ignoring case, as groups and pairs\n"
           "  tree DB KIND ROOT OUT.pdf [--generations N] [--mode 10|20|30|40] [--paper A4|A3|Letter]\n"
           "                       tree kind KIND (1-7) of person ROOT laid out on sheets (10), as a\n"
           "                       poster (20) or a fan chart (30, 40) and written as PDF; the boxes\n"
           "                       and the pages as JSON\n"
           "\n"
           "JSON is written as UTF-8. Exit codes: 0 done, 1 failed, 2 wrong arguments.\n";
}

}  // namespace

// The command name is argv[1] and everything after it goes to one Run function, whose result
// becomes the exit code. For "kinreed-cli merge A.ge6 B.ge6 C.ge6" argc is 5, the command is
// "merge" and args holds three entries, the number RunMerge insists on.
int main(int argc, char** argv) {
    // Stands before any output and before any file is opened, so that beginning again with the
    // same argv would repeat or lose nothing.
    kinreed::RestartWithLargePages(argv);
    // The argc test must come first, since without a command argv[1] is a null pointer and no
    // std::string may be built from it. A call without a command counts as a request for help and
    // ends with 0, not with 2.
    if (argc < 2 || std::string(argv[1]) == "help" || std::string(argv[1]) == "--help") {
        PrintHelp(std::cout);
        return 0;
    }
    // From here on the C++ streams keep their own buffers, so output through printf or stdout
    // could appear out of order with std::cout. The call belongs before the first output on the
    // standard streams; the help branch above has already returned when it prints.
    std::ios::sync_with_stdio(false);
    const std::string command = argv[1];
    // With argc 2 both ends of the range are equal and args is empty; each command checks the
    // number of its arguments itself.
    const kinreed::cli::Arguments args(argv + 2, argv + argc);
    // Runs once for whichever command follows, so it has to stay above the comparisons; the help
    // branch does without it.
    kinreed::cli::PrepareEnvironment(argv[0]);
    // Names are compared exactly, so "Info" ends up as an unknown command. Each function gets
    // std::cout for its result and std::cerr for messages, which lets a script parse the output
    // without filtering out error text.
    if (command == "info") return kinreed::cli::RunInfo(args, std::cout, std::cerr);
    if (command == "dump") return kinreed::cli::RunDump(args, std::cout, std::cerr);
    if (command == "generate") return kinreed::cli::RunGenerate(args, std::cout, std::cerr);
    if (command == "export-gedcom") return kinreed::cli::RunExportGedcom(args, std::cout, std::cerr);
    if (command == "import-gedcom") return kinreed::cli::RunImportGedcom(args, std::cout, std::cerr);
    if (command == "export-html") return kinreed::cli::RunExportHtml(args, std::cout, std::cerr);
    if (command == "convert-dates") return kinreed::cli::RunConvertDates(args, std::cout, std::cerr);
    if (command == "validate") return kinreed::cli::RunValidate(args, std::cout, std::cerr);
    if (command == "report") return kinreed::cli::RunReport(args, std::cout, std::cerr);
    if (command == "form") return kinreed::cli::RunForm(args, std::cout, std::cerr);
    if (command == "stats") return kinreed::cli::RunStats(args, std::cout, std::cerr);
    if (command == "calendar") return kinreed::cli::RunCalendar(args, std::cout, std::cerr);
    if (command == "backup") return kinreed::cli::RunBackup(args, std::cout, std::cerr);
    if (command == "restore") return kinreed::cli::RunRestore(args, std::cout, std::cerr);
    if (command == "merge") return kinreed::cli::RunMerge(args, std::cout, std::cerr);
    if (command == "duplicates") return kinreed::cli::RunDuplicates(args, std::cout, std::cerr);
    if (command == "tree") return kinreed::cli::RunTree(args, std::cout, std::cerr);
    // Reached only when no name matched. Message and help both go to std::cerr, so a script that
    // reads JSON from the standard output finds nothing there, and 2 marks the call as wrong.
    std::cerr << "kinreed-cli: unknown command \"" << command << "\"\n";
    PrintHelp(std::cerr);
    return 2;
}
