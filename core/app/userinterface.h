#pragma once
// What the core needs from whoever shows things to the user. The window layer
// installs its own; headless programs and tests use the quiet default or a recorder.
#include <cstdint>
#include <functional>
#include <string>

namespace kinreed {

enum class Answer { Yes, No, Cancel };

struct PictureToConvert;  // data/oldconversion.h
// Moves one picture of an old database into the picture library: its new number, 0 when nothing came of it.
using PictureConverter = std::function<int32_t(const PictureToConvert&)>;
// Converts an old database's records, each picture through the converter it is given (an empty
// one drops them); answers how many pictures were dropped.
using OldDatabaseConversion = std::function<int(const PictureConverter&)>;

class UserInterface {
public:
    virtual ~UserInterface() = default;
    virtual void ShowMessage(const std::string& caption, const std::string& text) { (void)caption; (void)text; }
    virtual Answer AskYesNo(const std::string& caption, const std::string& text) { (void)caption; (void)text; return Answer::Yes; }
    virtual void Beep() {}
    virtual void SetBusyCursor(bool on) { (void)on; }
    virtual void ShowBusyMessage(const std::string& text) { (void)text; SetBusyCursor(true); }
    virtual void HideBusyMessage() { SetBusyCursor(false); }
    // The save question of a changed database: Yes, No or Cancel.
    virtual Answer AskSaveChanges() { return Answer::No; }
    // A file name to save the database under; empty when the user cancels.
    virtual std::string AskSaveFileName() { return {}; }
    // Whether `person` joins `family` as the missing spouse or as a child (the marriage selection).
    virtual bool AskJoinFamily(int family, int person) { (void)family; (void)person; return false; }
    // A database of version 4444 or the oldest format kept its pictures inside the file: the window
    // layer shows its conversion dialog, which runs `convert` or ends the program. Without a dialog
    // the records are converted, the pictures dropped and the user told so.
    virtual void ConvertOldDatabase(const std::string& oldName, const std::string& newName,
                                    const OldDatabaseConversion& convert);
};

// The interface in force; never null. Installing nullptr restores the quiet default.
UserInterface& UI();
void InstallUserInterface(UserInterface* ui);

// Information box with caption language text 48 and text language text n + 15.
void ShowNumberedError(int n, bool beep);

}  // namespace kinreed
