#pragma once
// The main window's open and save dialogs for database files.
#include <QString>

class QWidget;

namespace kinreed {

// A database file to open (".ge6", older ".ge5" and ".gen"); empty when cancelled.
QString AskOpenDatabaseName(QWidget* owner);
// A ".ge6" file name to save under, asking before an existing file is replaced; empty when cancelled.
QString AskSaveDatabaseName(QWidget* owner);

}  // namespace kinreed
