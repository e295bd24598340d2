#pragma once
// The criterion dialog of the person comparison: which persons the candidate list holds
// (all, same first name, same last name, same full name, or a name containing one of two texts).
#include <QDialog>
#include <array>

#include "app/langcontrols.h"
#include "check/pcomparecandidates.h"

class QLineEdit;

namespace kinreed {

class Tlistcont_f : public QDialog {
public:
    Tlistcont_f(QWidget* owner, const CandidateChoice& choice);

    // The choice as the controls show it.
    CandidateChoice Choice() const;

    // jradiobutton1..5 for criteria 1..5.
    std::array<TLangRadioButton*, 5> jradiobutton;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    TLangButton* okbut;
    TLangButton* cancelbut;
};

}  // namespace kinreed
