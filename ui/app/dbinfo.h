#pragma once
// Database information: counts of the records, the file's particulars, and the
// header's title, author and note, which the user may change here.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace kinreed {

class Database;

class Tdbinfo_f : public QDialog {
public:
    Tdbinfo_f(Database& db, QWidget* owner);

    QLineEdit* authname;
    QLineEdit* dataname;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;

protected:
    // However the dialog closes, the edits go back into the header.
    void done(int result) override;

private:
    void FillFacts();
    void KeepNoteWithinLimit();

    Database& db_;
    QString keptNote_;  // the note as it last fitted the file
};

}  // namespace kinreed
