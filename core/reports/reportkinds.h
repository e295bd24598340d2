#pragma once
// The report kinds by their codes: where each takes its title from and whether it can
// be saved as RTF. The report window names its window and header after the title.
#include <cstdint>
#include <string>

namespace kinreed {

struct tlistparm;

enum class TitleSource {
    LanguageText,    // the kind's language text
    SharedDataText,  // the kind's language text plus the shared-data kind: places, sources, notes
    Caption,         // the job's caption, set by the calling window
    CaptionAsIs,     // the job's caption without the scope's words
};

struct ReportKind {
    int32_t code = 0;
    TitleSource titleSource = TitleSource::LanguageText;
    int titleText = 0;
    bool offersRtf = false;
    // The kind's title takes no words about the persons chosen.
    bool plainTitle = false;
};

// The kind of a code; nothing for an unknown code.
const ReportKind* FindReportKind(int32_t code);
bool OffersRtf(int32_t code);

// The report's title: the kind's text, then what the scope says about the persons
// chosen, its first letter a capital.
std::string KindReportTitle(const tlistparm& job);

}  // namespace kinreed
