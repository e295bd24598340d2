#pragma once
// The question before a shared record is deleted: its title on a yellow band, the
// persons and families that cite it, and Yes or No (the default). Yes accepts.
#include <QDialog>

#include <cstdint>

#include "app/langcontrols.h"

class QLabel;
class QListWidget;

namespace kinreed {

class Database;

class Tdeleteshared_f : public QDialog {
public:
    Tdeleteshared_f(const Database& db, int32_t record, QWidget* owner);

    QLabel* titleband;
    QListWidget* userlist;
    QLabel* question;
    TLangButton* yesbut;
    TLangButton* nobut;
};

}  // namespace kinreed
