/*
 * Sends messages and questions through one installed interface, starting with a quiet one whose
 * methods show nothing, so callers of UI need no null test.
 */
#include "app/userinterface.h"

#include <string>

#include "app/langtext.h"

namespace kinreed {

namespace {
constexpr int kInformationCaption = 48;
UserInterface quietInterface;
UserInterface* installed = &quietInterface;
}  // namespace

void UserInterface::ConvertOldDatabase(const std::string& oldName, const std::string& newName,
                                       const OldDatabaseConversion& convert) {
    (void)oldName;
    (void)newName;
    // The empty converter makes the conversion drop the pictures; its result is the number lost,
    // and zero brings no message.
    const int dropped = convert({});
    if (dropped > 0)
        ShowMessage(LangText(kInformationCaption), std::to_string(dropped) +
                                      " picture(s) stored inside the old database were left out: only the "
                                      "program's window can move them into the picture library.");
}

UserInterface& UI() { return *installed; }

void InstallUserInterface(UserInterface* ui) { installed = ui ? ui : &quietInterface; }

void ShowNumberedError(int n, bool beep) {
    if (beep) UI().Beep();
    // Error 3, for example, shows language text 18.
    UI().ShowMessage(LangText(kInformationCaption), LangText(n + 15));
}

}  // namespace kinreed
