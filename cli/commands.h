/*
 * Declares one function per command, all with the same signature, so that a caller can treat them
 * alike. The streams are passed in rather than taken from the console, which lets a caller collect
 * the output elsewhere. Results belong on the first stream, and usage lines and failures on the
 * second.
 */
#pragma once
// The commands of kinreed-cli. Each takes its own arguments (without the command
// name) and answers the exit code: 0 done, 1 failed, 2 wrong arguments.
#include <iosfwd>
#include <string>
#include <vector>

namespace kinreed::cli {

using Arguments = std::vector<std::string>;

// The streams appear only as references, so <iosfwd> is enough here; a source file that writes to
// them includes <ostream> itself.
int RunInfo(const Arguments& args, std::ostream& out, std::ostream& err);
int RunDump(const Arguments& args, std::ostream& out, std::ostream& err);
int RunGenerate(const Arguments& args, std::ostream& out, std::ostream& err);
int RunExportGedcom(const Arguments& args, std::ostream& out, std::ostream& err);
int RunImportGedcom(const Arguments& args, std::ostream& out, std::ostream& err);
int RunExportHtml(const Arguments& args, std::ostream& out, std::ostream& err);
int RunConvertDates(const Arguments& args, std::ostream& out, std::ostream& err);
int RunValidate(const Arguments& args, std::ostream& out, std::ostream& err);
int RunReport(const Arguments& args, std::ostream& out, std::ostream& err);
int RunForm(const Arguments& args, std::ostream& out, std::ostream& err);
int RunStats(const Arguments& args, std::ostream& out, std::ostream& err);
int RunCalendar(const Arguments& args, std::ostream& out, std::ostream& err);
// An incomplete backup answers 1 and writes no JSON.
int RunBackup(const Arguments& args, std::ostream& out, std::ostream& err);
int RunRestore(const Arguments& args, std::ostream& out, std::ostream& err);
int RunMerge(const Arguments& args, std::ostream& out, std::ostream& err);
int RunDuplicates(const Arguments& args, std::ostream& out, std::ostream& err);
int RunTree(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace kinreed::cli
