#pragma once
// The installer's language question: seven languages, the system's own chosen at first.
#include <QDialog>
#include <array>

class QRadioButton;

namespace kinreed::setup {

class Tlangslct_f : public QDialog {
public:
    explicit Tlangslct_f(int systemLanguageId, QWidget* parent = nullptr);

    // The base of the language chosen.
    int LanguageBase() const;

    std::array<QRadioButton*, 7> radio;
};

// The system's language as the identifiers of the language table (1030 Danish, ...).
int SystemLanguageId();

}  // namespace kinreed::setup
