// kinreed-cli form DB FORM.krf OUT.pdf [--person ID] [--scope N]: prints the form FORM.krf for
// persons of database DB, as the report setup and the report window print a form, and writes the
// pages as PDF. Without --person the walk starts at the first person of the database.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/langtext.h"
#include "app/textutil.h"
#include "commands.h"
#include "data/database.h"
#include "designer/formfile.h"
#include "guisession.h"
#include "json_writer.h"
#include "load_database.h"
#include "report_pdf.h"
#include "reports/formjob.h"
#include "reports/jobpersons.h"
#include "reports/listparm.h"
#include "reports/listsetuprules.h"

namespace kinreed::cli {

namespace {

constexpr const char* kUsage =
    "usage: kinreed-cli form DB FORM.krf OUT.pdf [--person ID] [--scope N]\n"
    "  prints form FORM.krf for the persons chosen and writes the pages to OUT.pdf\n"
    "  scopes: 15 the person only (the default), 14 all persons, 2 ancestors, 3 ancestors and\n"
    "          their descendants, 1 descendants, 4 relatives, 5 relatives with the spouses'\n"
    "          relatives, 6 own families; the walks start at --person, else at the first person\n";

// Used both to ask which scopes are offered and as the kind of the job, so the scope accepted on
// the command line always belongs to the kind that is run.
constexpr int32_t kFormKind = 11;
// Number of the language text shown when the job collects no persons; the language file must be
// loaded before it is used.
constexpr int kNobodyText = 27;

// The person 0 can stand for "not given" because ReadArguments refuses a --person of zero or
// below.
struct FormArguments {
    std::string database;
    std::string form;
    std::string output;
    int person = 0;  // 0: the first person of the database
    int scope = kScopeStartPerson;
};

// Looks the code up in the list for forms instead of testing a range, as the codes have gaps: the
// usage text offers 1 to 6, 14 and 15, so a test for 1 to 15 would let 7 through.
bool OfferedScope(int scope) {
    const std::vector<ScopeEntry> scopes = ScopesOfKind(kFormKind);
    return std::any_of(scopes.begin(), scopes.end(), [scope](const ScopeEntry& entry) { return entry.code == scope; });
}

bool ReadArguments(const Arguments& args, FormArguments& parsed) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--person" && hasValue) {
            if (!ParseInt(args[++i], parsed.person) || parsed.person <= 0) return false;
        } else if (arg == "--scope" && hasValue) {
            if (!ParseInt(args[++i], parsed.scope) || !OfferedScope(parsed.scope)) return false;
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    // The positional arguments are counted only after the loop, so options may stand before,
    // between or after the three file names.
    if (positional.size() != 3) return false;
    parsed.database = positional[0];
    parsed.form = positional[1];
    parsed.output = positional[2];
    return true;
}

// Walks the slots in order, passing over empty ones and persons not in use. The pointer still
// belongs to the database and is valid only while that lives; it is null when nobody is in use.
tperson* FirstPerson(Database& db) {
    for (const auto& person : db.Persons)
        if (person && person->InUse()) return person.get();
    return nullptr;
}

// Fills the job as the report setup's OK does for a form; exit code 0 when it is ready.
int PrepareJob(Database& db, tlistparm& job, const FormArguments& parsed, std::ostream& err) {
    job.Kind = kFormKind;
    job.Scope = parsed.scope;
    job.StartPerson = parsed.person != 0 ? db.Person(parsed.person) : FirstPerson(db);
    // Only a person asked for by number is checked here. Without --person the start may be null in
    // a database with nobody in use, and the job goes on to CollectPersonsOfJob with that.
    if (parsed.person != 0 && (!job.StartPerson || !job.StartPerson->InUse())) {
        err << "kinreed-cli: the database has no person " << parsed.person << "\n";
        return 1;
    }
    job.SortOrder = 1;
    if (!CollectPersonsOfJob(db, job)) {
        err << "kinreed-cli: " << LangText(kNobodyText) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunForm(const Arguments& args, std::ostream& out, std::ostream& err) {
    FormArguments parsed;
    if (!ReadArguments(args, parsed)) {
        err << kUsage;
        return 2;
    }
    // Tested before any file is read, so a wrong output name costs no loading time.
    if (!EndsWith(parsed.output, ".pdf")) {
        err << "kinreed-cli: the output file must end in .pdf\n";
        return 2;
    }
    // Shared ownership, because the job is given the form by AttachForm while this function still
    // reads the page orientation from it afterwards.
    auto form = std::make_shared<FormDocument>();
    if (const FormOutcome loaded = LoadFormFile(parsed.form, *form); !loaded.ok) {
        err << "kinreed-cli: " << loaded.message << "\n";
        return 1;
    }
    Database db;
    if (!LoadDatabaseFile(parsed.database, db, err)) return 1;
    tlistparm job;
    if (const int code = PrepareJob(db, job, parsed, err); code != 0) return code;
    AttachForm(job, form);
    // Created only once the job is ready, so the earlier failures need no window library. It has
    // to be a named object that outlives WriteReportPdf, since the drawing needs the application
    // object.
    GuiSession session;
    const int32_t pages = WriteReportPdf(job, db, parsed.output, form->Header.Orientation == kLandscape, err);
    // A negative page count means failure. No message is added here, as WriteReportPdf was handed
    // the error stream.
    if (pages < 0) return 1;
    JsonWriter json(out);
    json.BeginObject();
    json.Field("persons", static_cast<int32_t>(job.Items.size()));
    json.Field("pages", pages);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
