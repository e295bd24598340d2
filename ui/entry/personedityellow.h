#pragma once
// The yellow-note page of the person editor: a note on yellow paper and the button
// that clears it.
#include <QWidget>

#include "app/langcontrols.h"

class QPlainTextEdit;

namespace kinreed {

class TPersonYellowPage : public QWidget {
public:
    explicit TPersonYellowPage(QWidget* parent = nullptr);

    QPlainTextEdit* yelmemo;
    TLangButton* clearyellow;
};

}  // namespace kinreed
