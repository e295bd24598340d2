/*
 * Asks for one page number in a line edit, and gives back the starting page when the text is not
 * an int.
 */
#include "trees/pageselect.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/langcontrols.h"
#include "app/langtext.h"

namespace kinreed {

namespace {
constexpr int kCaptionText = 1161, kLabelText = 1160, kOkTag = 459;
}

Tpageselect::Tpageselect(QWidget* owner, int32_t page) : QDialog(owner), pagenum(new QLineEdit(this)), page_(page) {
    setWindowTitle(LangQ(kCaptionText));
    pagenum->setText(QString::number(page));
    auto* okbut = new TLangButton(kOkTag, this);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(new TLangLabel(kLabelText, this));
    row->addWidget(pagenum);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(okbut, 0, Qt::AlignRight);
}

// Empty, mixed and overflowing texts fail in toInt: " 7 " gives 7, "7a" the old page. Zero and
// negative numbers do count as numbers and are returned.
int32_t Tpageselect::Page() const {
    bool number = false;
    const int32_t chosen = pagenum->text().trimmed().toInt(&number);
    return number ? chosen : page_;
}

}  // namespace kinreed
