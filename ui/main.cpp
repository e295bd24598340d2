// The program's entry: the main window first, then the busy-message window, then the message loop.
#include <QApplication>

#include "app/allwindows.h"
#include "app/largepages.h"
#include "app/mainform.h"
#include "app/msgbox.h"
#include "app/programdir.h"
#include "app/qtuserinterface.h"
#include "app/startup.h"
#include "app/version.h"
#include "check/threadmodule.h"
#include "data/database.h"
#include "app/qtext.h"

// Widgets may be created only while a QApplication exists, so the windows are declared after
// `app`.
int main(int argc, char** argv) {
    kinreed::RestartWithLargePages(argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinreed"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kinreed::kProgramTitle));
    // applicationDirPath needs the QApplication object, so this cannot move above `app`.
    kinreed::SetProgramDir(kinreed::PathFromQ(QCoreApplication::applicationDirPath()));

    kinreed::QtUserInterface userInterface;
    kinreed::RegisterAllWindows();
    // A false result ends the process with exit code 1, before a main window is built.
    if (!kinreed::RunStartupSequence()) return 1;
    // mid(1) drops the program's own path and passes on the arguments after it.
    kinreed::TMainform_f mainform(QApplication::arguments().mid(1));
    kinreed::Tmsgbox_f busyMessage;
    kinreed::Tthreadmodule threadModule(kinreed::DB());
    userInterface.SetBusyWindow(&busyMessage);
    mainform.show();
    return QApplication::exec();
}
