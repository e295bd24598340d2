#pragma once
// The database merge window: a second database file chosen and its records added after
// those of the open database; the records added are reported.
#include <QDialog>
#include <string>

#include "app/langcontrols.h"

class QLabel;

namespace kinreed {

class Database;

class Tdbmerge_f : public QDialog {
public:
    Tdbmerge_f(QWidget* owner, Database& db);

    // The file to merge, as chosen in the open dialog.
    void SetFile(const std::string& path);
    void SelectClick();
    // Merges; a file that cannot be read or is damaged is refused with a message and the
    // window stays open, otherwise the counts are told and the window closes.
    void StartClick();

    TLangSpeedButton* jspeedbutton1;
    TLangSpeedButton* jspeedbutton2;
    TLangButton* selectbut;
    TLangButton* startbut;
    QLabel* filename;

private:
    Database& db_;
    std::string file_;
};

void RegisterDatabaseMergeWindow();

}  // namespace kinreed
