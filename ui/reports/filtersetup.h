#pragma once
// The person filter: two conditions on person fields and how they combine, kept in the
// settings. Reports, the family editor's grid and the web site export use it.
#include <QDialog>
#include <array>
#include <vector>

#include "app/langcontrols.h"
#include "data/filterrecord.h"

class QComboBox;
class QLineEdit;

namespace kinreed {

class Tfiltersetup : public QDialog {
public:
    explicit Tfiltersetup(QWidget* owner);

    // Condition a = 1 or 2 as the controls show it; record 1 carries the combination.
    FilterRecord Condition(int a) const;

    QComboBox* sour1;
    QComboBox* sour2;
    QComboBox* cond1;
    QComboBox* cond2;
    QLineEdit* arg1;
    QLineEdit* arg2;
    TLangRadioButton* andbut;
    TLangRadioButton* orbut;
    TLangRadioButton* topbut;
    TLangButton* okbut;
    TLangButton* cancelbut;
    TLangButton* helpbut;

    // OK keeps both conditions in the settings.
    void accept() override;

private:
    void ShowCondition(int a, const FilterRecord& record);

    std::vector<FilterField> fields_;
};

// Lets OpenWindow open the filter as "Tfiltersetup".
void RegisterFilterSetupWindow();

}  // namespace kinreed
