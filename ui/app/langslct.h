#pragma once
// The language question of the first start: the user picks one of the program
// folder's language files; closing the dialog stores its file name as profile string 1.
#include <QDialog>
#include <string>
#include <vector>

#include "app/langtext.h"

class QListWidget;

namespace kinreed {

class Tlangslct_f : public QDialog {
public:
    explicit Tlangslct_f(QWidget* parent = nullptr);

    QListWidget* langlist;

protected:
    void done(int result) override;

private:
    std::vector<LanguageFileEntry> files_;
};

}  // namespace kinreed
