// kinreed-cli report DB KIND OUT [--person ID] [--scope N] [--options d1,d5,...] [--shared 1-3]:
// runs report kind KIND over database DB and writes it to OUT: its pages as PDF when OUT
// ends in ".pdf", as RTF when it ends in ".rtf". The persons are collected as the report
// setup does it.
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/langtext.h"
#include "app/textutil.h"
#include "check/datachecks.h"
#include "commands.h"
#include "data/database.h"
#include "data/personfields.h"
#include "headless_checks.h"
#include "json_writer.h"
#include "load_database.h"
#include "report_pdf.h"
#include "guisession.h"
#include "reports/jobpersons.h"
#include "reports/reportkinds.h"
#include "reports/rtfreport.h"

namespace kinreed::cli {

namespace {

constexpr const char* kUsage =
    "usage: kinreed-cli report DB KIND OUT.pdf|OUT.rtf [--person ID] [--scope N] [--options d1,d5,...] [--shared 1-3]\n"
    "  KIND: 1-10, 12-15 as in the report setup, 91 yellow notes, 98 validation findings,\n"
    "        115 shared data overview\n"
    "  scopes: 1 descendants, 2 ancestors, 3 ancestors and their descendants, 4 relatives,\n"
    "          5 relatives with the spouses' relatives, 6 own families, 14 all persons,\n"
    "          15 the person only; --person is needed with every scope but 14\n"
    "  options: d1-d33 the contents, d36 all initial letters, di1 title, di2 page number,\n"
    "           di3 date, di4 closing name index\n"
    "  --shared: places (1), sources (2) or notes (3) for kinds 15 and 115\n";

constexpr int32_t kPersonSheet = 1, kBlankSheets = 6, kDescendants = 8, kPlaceIndex = 12, kBook = 14;
constexpr int32_t kSharedDetail = 15, kYellowNotes = 91, kValidation = 98, kSharedOverview = 115;
// Scope 99 marks jobs whose content does not come from CollectPersonsOfJob.
constexpr int kAllPersonsScope = 14, kPersonScope = 15, kDescendantsScope = 1, kNoPersonsScope = 99;
constexpr int kDefaultSort = 1, kAncestorNumberOption = 15, kYellowNoteField = 43, kYellowCaptionText = 1656;
constexpr int kNobodyText = 27;

// A person of 0 means that --person was not given, which works because ReadArguments accepts only
// positive numbers.
struct ReportArguments {
    std::string database;
    int32_t kind = 0;
    std::string output;
    int person = 0;
    int scope = 0;  // 0: the kind's usual scope
    int shared = 1;
    std::vector<std::string> options;
};

// Options may stand before, between or after the three positional arguments. A repeated --person,
// --scope or --shared replaces the earlier value, while repeated --options add up. On false,
// parsed may be partly filled and must not be used.
bool ReadArguments(const Arguments& args, ReportArguments& parsed) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option in last place has no value; it then misses its own branch, falls through to
        // the "--" test and makes the call invalid.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--person" && hasValue) {
            if (!ParseInt(args[++i], parsed.person) || parsed.person <= 0) return false;
        } else if (arg == "--scope" && hasValue) {
            if (!ParseInt(args[++i], parsed.scope)) return false;
        } else if (arg == "--shared" && hasValue) {
            if (!ParseInt(args[++i], parsed.shared) || parsed.shared < 1 || parsed.shared > 3) return false;
        } else if (arg == "--options" && hasValue) {
            std::istringstream list(args[++i]);
            // Empty pieces are dropped, so "d1,,d5" gives d1 and d5. Whether the names exist is
            // decided later by SetOptions.
            for (std::string option; std::getline(list, option, ',');)
                if (!option.empty()) parsed.options.push_back(option);
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 3) return false;
    parsed.database = positional[0];
    parsed.output = positional[2];
    return ParseInt(positional[1], parsed.kind);
}

// "d1".."d36" set the job's options, "di1".."di4" the header and the closing index.
bool SetOptions(tlistparm& job, const std::vector<std::string>& options) {
    for (const std::string& option : options) {
        int n = 0;
        // For "di2" n becomes 2 and flags[1], the page number, is switched on; the range test
        // keeps the index within the four entries. Options are only ever switched on here, so
        // whatever is not named keeps the job's default.
        if (option.starts_with("di") && ParseInt(option.substr(2), n) && n >= 1 && n <= 4) {
            bool* flags[] = {&job.HeaderTitle, &job.HeaderPageNumber, &job.HeaderDate, &job.ClosingIndex};
            *flags[n - 1] = true;
        } else if (option.starts_with("d") && ParseInt(option.substr(1), n) && n >= 1 && n <= tlistparm::kOptionCount) {
            job.SetOption(n, true);
        } else {
            return false;
        }
    }
    return true;
}

// The persons with a yellow note, by name, as the yellow-note window prints them.
void YellowNoteJob(const Database& db, tlistparm& job) {
    for (const auto& person : db.Persons) {
        // Slots of Persons can be null or hold a record no longer in use, and both are passed
        // over.
        if (!person || !person->InUse() || PersonFieldText(db, *person, kYellowNoteField, false).empty()) continue;
        // The items point into the database's own records, so the database must outlive the job.
        job.Items.push_back({FullName(*person), person.get(), 0});
        job.StartPerson = person.get();
    }
    job.Scope = kNoPersonsScope;
    job.SetCaption(LangText(kYellowCaptionText));
    // This runs after SetOptions and overwrites every numbered option, so d1 to d36 from the
    // command line have no effect on this kind. Only the closing index (di4) is left as the user
    // set it.
    for (int n = 1; n <= tlistparm::kOptionCount; ++n) job.SetOption(n, n != kAncestorNumberOption);
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
}

// Fills the job as the window that starts the kind would; exit code 0 when it is ready.
int PrepareJob(Database& db, tlistparm& job, const ReportArguments& parsed, std::ostream& err) {
    job.Kind = parsed.kind;
    // Comes before the switch, so that a kind with fixed settings can replace what the user chose.
    if (!SetOptions(job, parsed.options)) {
        err << kUsage;
        return 2;
    }
    if (parsed.person != 0) {
        job.StartPerson = db.Person(parsed.person);
        // A record that exists but is not in use is treated like a missing one.
        if (!job.StartPerson || !job.StartPerson->InUse()) {
            err << "kinreed-cli: the database has no person " << parsed.person << "\n";
            return 1;
        }
    }
    // These kinds find their own content, so they return early: --scope is ignored and no persons
    // are collected.
    switch (job.Kind) {
        case kPlaceIndex:
            job.Scope = kNoPersonsScope;
            return 0;
        case kSharedDetail:
        case kSharedOverview:
            job.Scope = kNoPersonsScope;
            job.SharedDataKind = parsed.shared;
            return 0;
        case kValidation:
            job.Scope = kNoPersonsScope;
            job.Findings = ValidateData(db, HeadlessChecks(), {});
            return 0;
        case kYellowNotes:
            YellowNoteJob(db, job);
            return 0;
        default: break;
    }
    // The second test refuses kinds above 15 even if the report table knows them; 91, 98 and 115
    // have already returned from the switch.
    if (!FindReportKind(job.Kind) || job.Kind > kSharedDetail) {
        err << "kinreed-cli: report kind " << job.Kind << " is not made from the command line\n";
        return 2;
    }
    const bool descendantsOnly = job.Kind == kDescendants || job.Kind == kBook;
    // A scope given by the user wins. Otherwise kinds 8 and 14 take descendants (1), the others
    // the single person (15) if one is named, or else everybody (14). Kind 2 with --person 7 thus
    // gets 15, and without it 14; kind 6 gets 14 even with a person.
    job.Scope = parsed.scope != 0 ? parsed.scope
                : descendantsOnly ? kDescendantsScope
                : job.StartPerson && job.Kind != kBlankSheets ? kPersonScope
                                                              : kAllPersonsScope;
    // Overrides even an explicit --scope, so kind 1 cannot do without --person.
    if (job.Kind == kPersonSheet) job.Scope = kPersonScope;
    // Must follow the choice of scope: kind 8 without --person has scope 1 by now and is refused
    // here.
    if (job.Scope != kAllPersonsScope && !job.StartPerson && job.Kind != kBlankSheets) {
        err << "kinreed-cli: report kind " << job.Kind << " with scope " << job.Scope << " needs --person\n";
        return 2;
    }
    job.SortOrder = kDefaultSort;
    if (!CollectPersonsOfJob(db, job)) {
        err << "kinreed-cli: " << LangText(kNobodyText) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Everything that can be judged from the arguments alone is checked before the database is loaded,
// so a wrong ending or an RTF request the kind does not offer fails quickly with 2.
int RunReport(const Arguments& args, std::ostream& out, std::ostream& err) {
    ReportArguments parsed;
    if (!ReadArguments(args, parsed)) {
        err << kUsage;
        return 2;
    }
    const bool rtf = EndsWith(parsed.output, ".rtf");
    if (!rtf && !EndsWith(parsed.output, ".pdf")) {
        err << "kinreed-cli: the output file must end in .pdf or .rtf\n";
        return 2;
    }
    if (rtf && !OffersRtf(parsed.kind)) {
        err << "kinreed-cli: report kind " << parsed.kind << " cannot be saved as RTF\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(parsed.database, db, err)) return 1;
    // Declared after db and therefore destroyed before it, as the job holds pointers to the
    // database's person records.
    tlistparm job;
    if (const int code = PrepareJob(db, job, parsed, err); code != 0) return code;
    // A document is paginated by the word processor that opens it: no pages for RTF.
    int32_t pages = 0;
    if (rtf) {
        std::string error;
        if (!WriteReportRtf(job, db, KindReportTitle(job), parsed.output, &error)) {
            err << "kinreed-cli: " << error << "\n";
            return 1;
        }
    } else {
        // Must live until WriteReportPdf has returned; the RTF branch starts no session.
        GuiSession session;
        pages = WriteReportPdf(job, db, parsed.output, false, err);
        if (pages < 0) return 1;
    }
    // Written only after the report file succeeded, so a failed run leaves the standard output
    // empty.
    JsonWriter json(out);
    json.BeginObject();
    json.Field("kind", job.Kind);
    json.Field("pages", pages);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
