#pragma once
// The GEDCOM import: a GEDCOM file read into a new database or added to the current
// one, with the count of what was read and the list of the lines nothing took.
#include <string>
#include <vector>

#include "exchange/gedcomwindow.h"

class QListWidget;
class QProgressBar;

namespace kinreed {

class Database;

class Timport_f : public TGedcomWindow {
public:
    // The report kind that prints the rejected lines.
    static constexpr int kRejectedLinesReport = 94;

    Timport_f(QWidget* owner, Database& db);

    // The file chosen with gedbut, empty before.
    const QString& ChosenFile() const { return file_; }
    // The listed lines of the last import, as `list` shows them; the report window prints these.
    const std::vector<std::string>& RejectedLines() const { return rejectedLines_; }

    TLangButton* gedbut;
    TLangRadioButton* radionew;
    TLangRadioButton* radioadd;
    TLangButton* importbut;
    QLabel* subname;
    QLabel* result;
    QLabel* badtags;
    QProgressBar* Gauge1;
    QListWidget* list;
    TLangButton* printbut;
    TLangButton* savebut;

private:
    QWidget* BuildStepsBox();
    QWidget* BuildResultBox();
    void ShowDatabaseName();
    void SelectFileClick();
    // Lists the tags of the chosen file that the import would reject with the mapping shown.
    void ScanChosenFile();
    void ImportClick();
    void SaveListClick();

    Database& db_;
    QString file_;
    std::vector<std::string> rejectedLines_;
    // The list shows the chosen file's scan, which follows the mapping, not an import's lines.
    bool scanShown_ = false;
};

// Lets OpenWindow open the import as "Timport_f" on the program's database.
void RegisterGedcomImportWindow();

}  // namespace kinreed
