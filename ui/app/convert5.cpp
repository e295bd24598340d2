/*
 * Runs a database conversion from a dialog and serves as its picture handler. OK calls the stored
 * conversion with a callback to AddToLibrary, which loads each bitmap it is given, previews it,
 * writes it to a temporary BMP file and has the picture library register that file. The number it
 * returns goes back to the conversion. Requests to the library and its answers travel through one
 * shared parameter block, so the order of filling, calling and reading it matters.
 */
#include "app/convert5.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <utility>

#include "data/oldconversion.h"
#include "entry/picturelibrary.h"

namespace kinreed {

namespace {

constexpr int kIntroText = 196, kOldNameText = 197, kNewNameText = 198, kCaptionText = 199, kAdviceText = 200;
constexpr int kOkText = 201, kStopText = 202;
constexpr int kEditOrRegister = 1, kWorkingFolder = 8;
constexpr int16_t kRegisterFileMode = 2;
constexpr const char* kTemporaryName = "krtemp.bmp";
constexpr char kBlockFieldSeparator = '|';
constexpr QSize kPictureSize(160, 120);
constexpr int kMinimumWidth = 440;  // so that the two texts keep to a few lines

// "krtemp.bmp|description|year", the description cut so that the year still fits the block.
std::string RegisterText(const PictureToConvert& wanted) {
    const std::string year = kBlockFieldSeparator + std::to_string(wanted.Year);
    std::string description = wanted.Description;
    // A separator inside the description would be read as the start of the next field.
    std::replace(description.begin(), description.end(), kBlockFieldSeparator, '/');
    // The year already includes its separator: for 1950, 10 characters of file name, 1 separator
    // and 5 for "|1950" leave PictureTextLimit - 16 for the description.
    const size_t room = PictureTextLimit - std::strlen(kTemporaryName) - 1 - year.size();
    return kTemporaryName + std::string(1, kBlockFieldSeparator) + description.substr(0, room) + year;
}

QLabel* FileNameLabel(const std::string& fileName, QWidget* parent) {
    auto* label = new QLabel(PathToQ(fileName), parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

TLangLabel* WrappedLabel(int text, QWidget* parent) {
    auto* label = new TLangLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

Tconvert5_f::Tconvert5_f(QWidget* parent, const std::string& oldName, const std::string& newName,
                         OldDatabaseConversion convert)
    : QDialog(parent),
      oldname(FileNameLabel(oldName, this)),
      newname(FileNameLabel(newName, this)),
      picture(new QLabel(this)),
      okbut(new TLangButton(kOkText, this)),
      stopbut(new TLangButton(kStopText, this)),
      convert_(std::move(convert)) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setMinimumWidth(kMinimumWidth);
    // The fixed size keeps the layout still while pictures of different shapes pass through.
    picture->setFixedSize(kPictureSize);
    picture->setAlignment(Qt::AlignCenter);
    connect(okbut, &QPushButton::clicked, this, &Tconvert5_f::okbutClick);
    connect(stopbut, &QPushButton::clicked, this, &Tconvert5_f::stopbutClick);
    okbut->setDefault(true);

    auto* names = new QGridLayout;
    names->addWidget(new TLangLabel(kOldNameText, this), 0, 0);
    names->addWidget(oldname, 0, 1);
    names->addWidget(new TLangLabel(kNewNameText, this), 1, 0);
    names->addWidget(newname, 1, 1);
    names->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbut);
    buttons->addWidget(stopbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(kIntroText, this));
    layout->addLayout(names);
    layout->addWidget(WrappedLabel(kAdviceText, this));
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
}

void Tconvert5_f::okbutClick() {
    // The conversion runs inside this click handler, so both buttons are put out of use first: it
    // can be neither started twice nor stopped halfway. The dialog closes only after convert_
    // returns.
    stopbut->hide();
    okbut->setEnabled(false);
    convert_([this](const PictureToConvert& wanted) { return AddToLibrary(wanted); });
    done(Converted);
}

// This must call done directly, since reject is overridden to do nothing.
void Tconvert5_f::stopbutClick() { done(Stopped); }

int32_t Tconvert5_f::AddToLibrary(const PictureToConvert& wanted) {
    // Embedded-object files need an object container to be drawn, and the program has none.
    if (!wanted.Bitmap) return 0;
    QImage image;
    if (!image.load(PathToQ(wanted.File))) return 0;
    ShowPicture(image);

    PictureBlock& block = PictureParameters();
    if (CallPictureLibrary(kWorkingFolder) != 1) return 0;
    // The folder is taken from the block before the register request overwrites its text. No path
    // separator is added here, so the folder has to end with one.
    const QString temporary = ToQ(BlockText(block)) + QLatin1String(kTemporaryName);
    if (!image.save(temporary, "BMP")) return 0;
    // The number is cleared before the call and read only if the library answers 1; any other
    // answer gives 0.
    block.Number = 0;
    block.Mode = kRegisterFileMode;
    SetBlockText(block, RegisterText(wanted));
    SetBlockCategory(block, wanted.Category);
    const int32_t number = CallPictureLibrary(kEditOrRegister) == 1 ? block.Number : 0;
    // The library keeps its own copy.
    QFile::remove(temporary);
    return number;
}

void Tconvert5_f::ShowPicture(const QImage& image) {
    // The picture is fitted into 160 x 120 with its proportions kept: 400 x 200 becomes 160 x 80,
    // and a small 40 x 40 grows to 120 x 120.
    picture->setPixmap(QPixmap::fromImage(image.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Painted at once, because an ordinary update would wait for the event loop while the
    // conversion is still busy.
    picture->repaint();
}

}  // namespace kinreed
