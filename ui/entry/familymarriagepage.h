#pragma once
// The marriage page of the family editor: the start of the union with its kind, date,
// place and source; its end with the reason and date; the family event the database names,
// with date, place and source.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kinreed {

class Database;
class TDateBox;
struct MarriageData;

class TFamilyMarriagePage : public QWidget {
public:
    explicit TFamilyMarriagePage(const Database& db, QWidget* parent = nullptr);

    // Fills the boxes; they count as unchanged afterwards.
    void Show(const MarriageData& data);
    void Clear();
    MarriageData Shown() const;
    // Any date or place box was changed since it was filled or stored.
    bool Modified() const;
    void MarkStored();

    TDateBox* stadate;
    QComboBox* stareason;
    QLineEdit* staplace;
    QToolButton* staplacdown;
    QToolButton* staplaced;
    QToolButton* kilde1;
    QToolButton* sourcebut;
    TDateBox* stodate;
    QComboBox* storeason;
    QLabel* v6label;
    TDateBox* v6date;
    QLineEdit* v6place;
    QToolButton* v6placdown;
    QToolButton* v6placed;
    QToolButton* kilde2;
    QToolButton* v6sourbut;
};

}  // namespace kinreed
