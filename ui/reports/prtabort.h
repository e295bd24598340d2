#pragma once
// The abort dialog of printing: three status lines and a button that stops the printing.
// It stays open beside the printing, which asks it once a page whether to stop.
#include <QDialog>

#include "app/langcontrols.h"
#include "reports/printprogress.h"

class QTextEdit;

namespace kinreed {

class Tprtabort_f : public QDialog, public PrintProgress {
public:
    explicit Tprtabort_f(QWidget* parent = nullptr);

    void Show() override;
    void SetLines(const StatusLines& lines) override;
    // Lets a waiting click on the button through first.
    bool AbortRequested() override;

    QTextEdit* Memo1;
    TLangButton* abortbut;

private:
    void abortbutClick() { aborted_ = true; }

    bool aborted_ = false;
};

}  // namespace kinreed
