#pragma once
// The raw record editor ("Super-Edit"): the integer blocks of a person and of a family
// in bare number boxes, written back as typed, and a shared record shown read-only.
// A maintenance window: only a number outside a list is refused, with a message.
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "entry/rawrecords.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kinreed {

class Database;

class Tpedit_f : public QDialog {
public:
    Tpedit_f(QWidget* owner, Database& db);

    QLineEdit* personnumber;
    QPushButton* personshow;
    QPushButton* personwrite;
    std::array<QLineEdit*, kRawBoxes> personboxes;
    QLineEdit* familynumber;
    QPushButton* familyshow;
    QPushButton* familywrite;
    std::array<QLineEdit*, kRawBoxes> familyboxes;
    QLabel* sharedcaption;
    QLineEdit* sharednumber;
    QPushButton* sharedshow;
    QLineEdit* sharedtitle;
    std::array<QLineEdit*, 4> sharedpictures;
    QPlainTextEdit* sharedtext;

private:
    void ShowPerson();
    void WritePerson();
    void ShowFamily();
    void WriteFamily();
    void ShowShared();
    // The number in a box; a message and none when it holds no whole number.
    std::optional<int32_t> NumberIn(const QLineEdit* box);
    // Record n of a list of `count`, counted from `first`; a message and false when there is none.
    bool InList(int32_t n, int32_t first, int32_t count, const char* what);

    Database& db_;
};

// Lets OpenWindow open the raw record editor as "Tpedit_f".
void RegisterRawEditorWindow();

}  // namespace kinreed
