/*
 * Answers questions about report kinds from one constant table: the entry of a code, whether it
 * offers RTF, and the title of a job. The title begins with a language text or the job's caption,
 * and the words for the job's scope follow unless the kind has a plain title. A code that is not
 * in the table gets the bare caption and no RTF.
 */
#include "reports/reportkinds.h"

#include <algorithm>
#include <array>

#include "app/langtext.h"
#include "app/textutil.h"
#include "data/personfields.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

using enum TitleSource;

// The form printer (11) names itself through the job's caption.
constexpr std::array kReportKinds = {
    ReportKind{1, LanguageText, 144, true},   ReportKind{2, LanguageText, 148, true},
    ReportKind{3, LanguageText, 145, true},   ReportKind{4, LanguageText, 144, true},
    ReportKind{5, LanguageText, 146, true},   ReportKind{6, LanguageText, 150, true, true},
    ReportKind{7, LanguageText, 147, true},   ReportKind{8, LanguageText, 149, true},
    ReportKind{9, LanguageText, 180, true},   ReportKind{10, LanguageText, 183, false},
    ReportKind{11, Caption, 0, false},        ReportKind{12, LanguageText, 812, true},
    ReportKind{13, LanguageText, 41, true},   ReportKind{14, LanguageText, 814, true},
    ReportKind{15, SharedDataText, 1669, true}, ReportKind{91, Caption, 0, false},
    ReportKind{92, Caption, 0, false},        ReportKind{93, Caption, 0, true},
    ReportKind{94, Caption, 0, true},         ReportKind{96, LanguageText, 104, false},
    ReportKind{97, LanguageText, 177, false}, ReportKind{98, LanguageText, 151, true},
    ReportKind{99, CaptionAsIs, 0, false, true}, ReportKind{115, SharedDataText, 1669, false},
};

constexpr int kForText = 153, kForAncestorsText = 152, kForAllText = 154;

// The words a scope adds about the persons chosen.
std::string ScopeWords(const tlistparm& job) {
    // Without a start person the name is empty, and the scope's text stands alone.
    const std::string name = job.StartPerson ? FullName(*job.StartPerson) : std::string();
    switch (job.Scope) {
        case 1: case 4: case 5: return LangText(kForText) + name;
        case 15: return name;
        case 2: case 3: return LangText(kForAncestorsText) + name;
        case 14: return LangText(kForAllText);
        default: return {};
    }
}

}  // namespace

// The codes have gaps, so the table is searched, not indexed. The pointer leads into the constant
// table: it stays valid while the program runs, and the caller must not free it.
const ReportKind* FindReportKind(int32_t code) {
    const auto* found = std::find_if(kReportKinds.begin(), kReportKinds.end(),
                                     [code](const ReportKind& kind) { return kind.code == code; });
    return found == kReportKinds.end() ? nullptr : found;
}

bool OffersRtf(int32_t code) {
    const ReportKind* kind = FindReportKind(code);
    return kind && kind->offersRtf;
}

std::string KindReportTitle(const tlistparm& job) {
    const ReportKind* kind = FindReportKind(job.Kind);
    if (!kind) return job.Caption();
    std::string title;
    switch (kind->titleSource) {
        case LanguageText: title = LangText(kind->titleText); break;
        // The texts of the shared-data kinds follow one another: a SharedDataKind of 2 takes text
        // 1671.
        case SharedDataText: title = LangText(kind->titleText + job.SharedDataKind); break;
        case Caption: case CaptionAsIs: title = job.Caption(); break;
    }
    // Leaves before the capital is set too, so kinds 6 and 99 keep the first letter as it is.
    if (kind->plainTitle) return title;
    title += ScopeWords(job);
    // An empty caption with no scope words gives an empty title, which has no first letter to
    // change.
    if (!title.empty()) title[0] = ToUpper1252(title[0]);
    return title;
}

}  // namespace kinreed
