/*
 * Builds the row of font controls and translates between it and a FormFont record. Show sets the
 * controls from a record; Font reads them back over a base record, so a caller that passes in the
 * record it showed keeps the fields that have no control. Size and colour travel as item data
 * beside the shown text, the face as plain text and the relative by its position in the box.
 */
#include "designer/formfontbar.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

#include "app/qtext.h"

namespace kinreed {

namespace {

constexpr int kSizes[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The position in this table picks the colour's name, the value is what the record stores:
// position 8 holds palette index 12 and takes text 432 + 8 = 440.
constexpr int kPaletteEntries[] = {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr int kFirstColourText = 432, kFirstRelativeText = 1290;
constexpr QSize kSwatch(20, 12);

QToolButton* StyleButton(const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setCheckable(true);
    return button;
}

}  // namespace

void FillFormColours(QComboBox* box) {
    box->setIconSize(kSwatch);
    for (size_t i = 0; i < std::size(kPaletteEntries); ++i) {
        QPixmap swatch(kSwatch);
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000 becomes 255,
        // 128, 0.
        const Rgb rgb = PaletteRgb(kPaletteEntries[i]);
        swatch.fill(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        QPainter outline(&swatch);
        outline.setPen(Qt::black);
        // With a one-pixel pen drawRect covers one pixel more than its width and height, so 19 by
        // 11 lands on the edge of the 20 by 12 swatch.
        outline.drawRect(0, 0, kSwatch.width() - 1, kSwatch.height() - 1);
        box->addItem(QIcon(swatch), LangQ(kFirstColourText + static_cast<int>(i)), kPaletteEntries[i]);
    }
}

void FillRelatives(QComboBox* box) {
    for (int n = kFirstRelative; n <= kLastRelative; ++n) box->addItem(LangQ(kFirstRelativeText + n - 1), n);
}

FormFontBar::FormFontBar(int parts, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fontbox = new QComboBox(this);
    QStringList faces = QFontDatabase::families();
    faces.sort(Qt::CaseInsensitive);
    fontbox->addItems(faces);
    // Must come before the text is set: an editable box shows a face that is missing from the
    // list, a fixed one would ignore it.
    fontbox->setEditable(true);
    // Until an object is chosen, new objects take the font the program writes in, not the
    // first face of the list.
    fontbox->setCurrentText(QFontInfo(QFont()).family());
    sizebox = new QComboBox(this);
    for (int size : kSizes) sizebox->addItem(QString::number(size), size);
    sizebox->setCurrentIndex(sizebox->findData(10));
    colorbox = new QComboBox(this);
    FillFormColours(colorbox);
    ulbut = StyleButton(QStringLiteral("U"), this);
    kubut = StyleButton(QStringLiteral("I"), this);
    bobut = StyleButton(QStringLiteral("B"), this);
    for (QWidget* control : {static_cast<QWidget*>(fontbox), static_cast<QWidget*>(sizebox),
                             static_cast<QWidget*>(colorbox), static_cast<QWidget*>(ulbut),
                             static_cast<QWidget*>(kubut), static_cast<QWidget*>(bobut)})
        layout->addWidget(control);
    if (parts & kAlignment) {
        // A button group is exclusive by default, so pressing one alignment releases the others.
        auto* alignment = new QButtonGroup(this);
        lebut = StyleButton(QStringLiteral("\u2261L"), this);
        cebut = StyleButton(QStringLiteral("\u2261C"), this);
        ribut = StyleButton(QStringLiteral("\u2261R"), this);
        for (QToolButton* button : {lebut, cebut, ribut}) {
            alignment->addButton(button);
            layout->addWidget(button);
        }
        lebut->setChecked(true);
    }
    if (parts & kRelative) {
        anebox = new QComboBox(this);
        FillRelatives(anebox);
        layout->addWidget(anebox);
    }
    layout->addStretch();
}

FormFont FormFontBar::Font(const FormFont& base) const {
    FormFont font = base;
    font.Face = FromQ(fontbox->currentText()).substr(0, FormFont::kFaceBytes - 1);
    font.Size = static_cast<int16_t>(sizebox->currentData().toInt());
    font.Colour = colorbox->currentData().toInt();
    font.Underline = ulbut->isChecked() ? 1 : 0;
    font.Italic = kubut->isChecked() ? 1 : 0;
    font.Weight = static_cast<int16_t>(bobut->isChecked() ? kBoldWeight : kNormalWeight);
    // The alignment is an offset on kDefaultFormat: 0 for lebut, 1 for cebut, 2 for ribut. The
    // three are made together, so testing lebut covers them all; without them the base's format
    // stays.
    if (lebut) font.Format = static_cast<int16_t>(kDefaultFormat + (cebut->isChecked() ? 1 : ribut->isChecked() ? 2 : 0));
    if (anebox) font.Relative = anebox->currentIndex() + 1;
    return font;
}

void FormFontBar::Show(const FormFont& font) {
    fontbox->setCurrentText(ToQ(font.Face));
    const int size = sizebox->findData(static_cast<int>(font.Size));
    // findData gives -1 for a value that is not listed, and selecting -1 would empty the box.
    if (size >= 0) sizebox->setCurrentIndex(size);
    const int colour = colorbox->findData(font.Colour);
    if (colour >= 0) colorbox->setCurrentIndex(colour);
    ulbut->setChecked(font.Underline == 1);
    kubut->setChecked(font.Italic == 1);
    bobut->setChecked(font.Weight == kBoldWeight);
    if (lebut) {
        // An exclusive group refuses to release its pressed button directly; pressing the matching
        // one releases it, so the order of these three calls does not matter.
        lebut->setChecked(font.Format == kDefaultFormat);
        cebut->setChecked(font.Format == kDefaultFormat + 1);
        ribut->setChecked(font.Format == kDefaultFormat + 2);
    }
    if (anebox) anebox->setCurrentIndex(font.RelativeIndex() - 1);
}

}  // namespace kinreed
