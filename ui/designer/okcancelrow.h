#pragma once
// The OK and Cancel buttons at the bottom right of the designer's small dialogs: OK accepts,
// Cancel rejects.
#include <QBoxLayout>
#include <QDialog>

#include "app/langcontrols.h"

namespace kinreed {

struct OkCancelRow {
    TLangButton* ok;
    TLangButton* cancel;
};

OkCancelRow AddOkCancelRow(QDialog& dialog, QBoxLayout& layout);

}  // namespace kinreed
