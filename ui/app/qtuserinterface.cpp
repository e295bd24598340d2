/*
 * Answers the core's requests for messages, questions and busy signs with Qt dialogs. The
 * constructor installs the object as the program's interface and the destructor takes it out
 * again, so it has to live as long as the core may ask. Message boxes and questions run modally,
 * and the caller waits for the answer. The wait cursor is tracked in busyCursor_, which the
 * busy-message methods and the conversion share.
 */
#include "app/qtuserinterface.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "app/convert5.h"
#include "app/databasedialogs.h"
#include "app/savequestion.h"
#include "app/qtext.h"
#include "data/database.h"
#include "entry/selmarriage.h"

namespace kinreed {

QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QtUserInterface::QtUserInterface() { InstallUserInterface(this); }

QtUserInterface::~QtUserInterface() {
    SetBusyCursor(false);
    InstallUserInterface(nullptr);
}

void QtUserInterface::ShowMessage(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Information, ToQ(caption), ToQ(text), QMessageBox::Ok, DialogOwner());
    box.exec();
}

Answer QtUserInterface::AskYesNo(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Question, ToQ(caption), ToQ(text), QMessageBox::Yes | QMessageBox::No, DialogOwner());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape counts as the No button, and whatever is not Yes becomes No.
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtUserInterface::Beep() { QApplication::beep(); }

// The hourglass is one state, not a count: switching it off always brings the arrow back.
void QtUserInterface::SetBusyCursor(bool on) {
    // Qt stacks override cursors, so a second set would need a second restore; skipping a repeated
    // state keeps the pairs matched.
    if (on == busyCursor_) return;
    busyCursor_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUserInterface::ShowBusyMessage(const std::string& text) {
    // The QPointer is null before the window is set and after it is destroyed; the cursor changes
    // in either case.
    if (busyWindow_) busyWindow_->ShowText(ToQ(text));
    SetBusyCursor(true);
}

void QtUserInterface::HideBusyMessage() {
    if (busyWindow_ && busyWindow_->isVisible()) busyWindow_->hide();
    SetBusyCursor(false);
}

Answer QtUserInterface::AskSaveChanges() {
    Tsavequestion question(DialogOwner());
    return question.Ask();
}

std::string QtUserInterface::AskSaveFileName() { return PathFromQ(AskSaveDatabaseName(DialogOwner())); }

bool QtUserInterface::AskJoinFamily(int family, int) {
    const tfamily* shown = DB().Family(family);
    // A family that is missing or not in use is refused without a question.
    if (!shown || !shown->InUse()) return false;
    Tsel_marriage question(DialogOwner(), DB(), *shown);
    return question.exec() == QDialog::Accepted;
}

void QtUserInterface::ConvertOldDatabase(const std::string& oldName, const std::string& newName,
                                         const OldDatabaseConversion& convert) {
    // The loading hourglass would hide that the dialog waits for an answer.
    const bool busy = busyCursor_;
    SetBusyCursor(false);
    Tconvert5_f dialog(DialogOwner(), oldName, newName, convert);
    // With the ending below this never returns for another result; an override that returns falls
    // through to the cursor.
    if (dialog.exec() != Tconvert5_f::Converted) EndProgramWithoutSaving();
    SetBusyCursor(busy);
}

// _Exit skips destructors and atexit handlers, so nothing that saves on the way out can run.
void QtUserInterface::EndProgramWithoutSaving() { std::_Exit(EXIT_SUCCESS); }

}  // namespace kinreed
