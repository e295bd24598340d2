/*
 * Runs the start-up steps in the order they depend on each other: the profile names the language
 * file, and the texts needed later are looked up once that is loaded.
 */
#include "app/startup.h"

#include "app/dates.h"
#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/printerstate.h"
#include "app/profile.h"
#include "app/programdir.h"
#include "app/langslct.h"
#include "entry/picturelibrary.h"

namespace kinreed {

namespace {

constexpr int kHelpFileText = 230;
constexpr int kPictureLanguageOperation = 12;
constexpr const char* kNoLanguageChosen = "none";
constexpr const char* kHelpFileWithoutText = "kinreden.hlp";

// LangText giving back the number itself, "230", is taken as a missing text, and the fixed name is
// used.
std::string HelpFileOfLanguage() {
    const std::string named = LangText(kHelpFileText);
    return ProgramDir() + (named != std::to_string(kHelpFileText) ? named : kHelpFileWithoutText);
}

}  // namespace

bool RunStartupSequence() {
    LoadProfileFile(Profile());
    if (Profile().ProfileString(1) == kNoLanguageChosen) {
        Tlangslct_f question;
        question.exec();
    }
    // Reads the profile string afresh, after the question has had its turn.
    if (!LoadLanguageFile(ProgramDir() + Profile().ProfileString(1))) return false;
    // PDF output always exists, so a machine without a printer starts all the same.
    RecordPrinterState();
    SetHelpFile(HelpFileOfLanguage());
    PictureCommand(kPictureLanguageOperation, nullptr);
    LoadMonthNamesFromLanguage();
    return true;
}

}  // namespace kinreed
