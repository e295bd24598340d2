#include "entry/datebox.h"

#include <optional>

#include "app/dates.h"
#include "app/profile.h"
#include "app/qtext.h"
#include "app/userinterface.h"
#include "data/datefield.h"

namespace kinreed {

namespace {

// The text read in the date format of the settings and written back in the same; none
// when it is no date. An empty text stays empty.
std::optional<QString> NormalDate(const QString& text) {
    TDateRec rec;
    rec.InputFormat = rec.OutputFormat = static_cast<int16_t>(Profile().DateFormat());
    rec.InputText = FromQ(text);
    if (!ParseDate(rec)) return std::nullopt;
    return ToQ(rec.OutputText);
}

}  // namespace

TDateBox::TDateBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(DateField::kSize - 1);
    connect(this, &QLineEdit::textChanged, this, &TDateBox::Check);
}

void TDateBox::Check() {
    valid_ = NormalDate(text()).has_value();
    QPalette colours = palette();
    colours.setColor(QPalette::Base, valid_ ? QPalette().color(QPalette::Base) : QColor(Qt::red));
    setPalette(colours);
}

void TDateBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!isModified()) return;
    const std::optional<QString> normal = NormalDate(text());
    if (!normal) {
        UI().Beep();
        return;
    }
    setText(*normal);
    setModified(true);
}

}  // namespace kinreed
