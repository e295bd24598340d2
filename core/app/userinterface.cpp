#include "app/userinterface.h"

#include "app/langtext.h"

namespace kinreed {

namespace {
UserInterface quietInterface;
UserInterface* installed = &quietInterface;
}  // namespace

UserInterface& UI() { return *installed; }

void InstallUserInterface(UserInterface* ui) { installed = ui ? ui : &quietInterface; }

void ShowNumberedError(int n, bool beep) {
    if (beep) UI().Beep();
    UI().ShowMessage(LangText(48), LangText(n + 15));
}

}  // namespace kinreed
