#pragma once
// The list of the forms in the program folder, to open one.
#include <QDialog>
#include <optional>
#include <string>

#include "app/langcontrols.h"

class QListWidget;

namespace kinreed {

class Tformopen_f : public QDialog {
public:
    explicit Tformopen_f(QWidget* owner);
    // The chosen form's path; nothing on Cancel or when there is no form.
    std::optional<std::string> Choose();

    QListWidget* list;
    TLangButton* okbut;
    TLangButton* cancelbut;
};

}  // namespace kinreed
