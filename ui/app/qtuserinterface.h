#pragma once
// The core's questions and messages as Qt message boxes and dialogs.
#include <QPointer>

#include "app/msgbox.h"
#include "app/userinterface.h"

class QWidget;

namespace kinreed {

class QtUserInterface : public UserInterface {
public:
    QtUserInterface();
    ~QtUserInterface() override;

    void ShowMessage(const std::string& caption, const std::string& text) override;
    Answer AskYesNo(const std::string& caption, const std::string& text) override;
    void Beep() override;
    void SetBusyCursor(bool on) override;
    void ShowBusyMessage(const std::string& text) override;
    void HideBusyMessage() override;
    Answer AskSaveChanges() override;
    std::string AskSaveFileName() override;
    // The marriage selection on a family of the program's database.
    bool AskJoinFamily(int family, int person) override;
    // The conversion dialog Tconvert5_f; Stop ends the program.
    void ConvertOldDatabase(const std::string& oldName, const std::string& newName,
                            const OldDatabaseConversion& convert) override;

    // The busy-message window, once the program has made it.
    void SetBusyWindow(Tmsgbox_f* window) { busyWindow_ = window; }

protected:
    // Ends the program at once: nothing is saved, not even the profile.
    virtual void EndProgramWithoutSaving();

private:
    QPointer<Tmsgbox_f> busyWindow_;
    bool busyCursor_ = false;
};

// The window that owns a box the core asks for: the modal dialog in front, else the active window.
QWidget* DialogOwner();

}  // namespace kinreed
