#pragma once
// The events page of the person editor: for birth, christening, death, burial and the
// two user events a date box, a place box with its list and place-editor buttons, and
// the source button with its list button.
#include <QWidget>
#include <array>

#include "data/person.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace kinreed {

class Database;
class TDateBox;

class TPersonEventsPage : public QWidget {
public:
    static constexpr int kRows = tperson::kEventCount;

    explicit TPersonEventsPage(const Database& db, QWidget* parent = nullptr);

    std::array<QLabel*, kRows> labels;
    std::array<TDateBox*, kRows> Edit;          // Edit1..Edit6
    std::array<QLineEdit*, kRows> placed;       // placed1..placed6
    std::array<QToolButton*, kRows> placdown;   // the place lists
    std::array<QToolButton*, kRows> placedbut;  // the place editor
    std::array<QToolButton*, kRows> kilde;      // the source editor
    std::array<QToolButton*, kRows> kildown;    // the source lists
};

}  // namespace kinreed
