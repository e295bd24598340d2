#pragma once
// The other-data page of the person editor: religious name, occupation, reference
// number and the three user texts, which the database names.
#include <QWidget>
#include <array>

#include "entry/personsaving.h"

class QLineEdit;

namespace kinreed {

class Database;

class TPersonTextsPage : public QWidget {
public:
    explicit TPersonTextsPage(const Database& db, QWidget* parent = nullptr);

    std::array<QLineEdit*, kOtherDataSlots.size()> Edit;  // Edit7..Edit12
};

}  // namespace kinreed
