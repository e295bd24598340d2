/*
 * Edits the colour, line width and stretching of a frame or line. The constructor loads the
 * controls from the object's font record, and Edit writes them back only after OK, so Cancel
 * leaves the object untouched.
 */
#include "designer/frmlined.h"

#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/qtext.h"
#include "designer/formfontbar.h"
#include "designer/formobjects.h"
#include "designer/okcancelrow.h"

namespace kinreed {

namespace {
constexpr int kCaptionText = 1235, kStretchText = 1236, kFirstWidthText = 427;
constexpr int kPenWidths[] = {1, 2, 4, 8, 12};
constexpr QSize kSample(40, 14);

// The line of an entry, drawn half as wide as its width.
QIcon LineSample(int width) {
    QPixmap sample(kSample);
    sample.fill(Qt::white);
    QPainter painter(&sample);
    // Halving rounds down, so widths 1, 2, 4, 8 and 12 give pens of 1, 1, 2, 4 and 6; the minimum
    // of 1 catches 1 / 2 = 0.
    painter.setPen(QPen(Qt::black, std::max(width / 2, 1)));
    painter.drawLine(5, kSample.height() / 2, kSample.width() - 1, kSample.height() / 2);
    return QIcon(sample);
}
}  // namespace

Tfrmlined_f::Tfrmlined_f(QWidget* owner, tframeobject& frame) : QDialog(owner), frame_(frame) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    auto* layout = new QVBoxLayout(this);
    colorbox = new QComboBox(this);
    FillFormColours(colorbox);
    // A colour that is not offered gives -1 and falls back to the first entry.
    colorbox->setCurrentIndex(std::max(colorbox->findData(frame.Font.Colour), 0));
    layout->addWidget(colorbox);
    linecomb = new QComboBox(this);
    linecomb->setIconSize(kSample);
    for (int i = 0; i < 5; ++i) linecomb->addItem(LineSample(kPenWidths[i]), LangQ(kFirstWidthText + i));
    // LineWidth is a position in kPenWidths, not a width: 3 means pen width 8. Clamping keeps a
    // value outside 0 to 4 on an existing entry.
    linecomb->setCurrentIndex(std::clamp<int>(frame.Font.LineWidth, 0, 4));
    layout->addWidget(linecomb);
    varhei = new TLangCheckBox(kStretchText, this);
    varhei->setChecked(frame.Stretches());
    layout->addWidget(varhei);
    const OkCancelRow row = AddOkCancelRow(*this, *layout);
    okbut = row.ok;
    cancelbut = row.cancel;
}

bool Tfrmlined_f::Edit() {
    if (exec() != QDialog::Accepted) return false;
    frame_.Font.Colour = colorbox->currentData().toInt();
    frame_.Font.LineWidth = static_cast<int16_t>(linecomb->currentIndex());
    // A frame has no bold, so its Weight field carries the stretch setting instead.
    frame_.Font.Weight = static_cast<int16_t>(varhei->isChecked() ? kStretchWeight : 0);
    return true;
}

}  // namespace kinreed
