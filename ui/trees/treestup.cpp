/*
 * Builds the tree settings dialog tab by tab, fills its controls from the profile and copies them
 * back as the user works. SaveSettings is the central path: kind, output, title and style
 * handlers, Start and Close go through it to refresh choices_, the profile and the picture pattern
 * in the database header. The flag ready_ holds those saves back while the constructor fills the
 * controls, since filling them fires the same signals as a user's click. The previews paint from
 * the profile and not from the controls, so a change has to be saved before a repaint. StartTree
 * then turns choices_ into the shared tree parameter record and opens the tree or print window on
 * it.
 */
#include "trees/treestup.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "app/canvas.h"
#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/paintercanvas.h"
#include "app/profile.h"
#include "app/profilefont.h"
#include "app/qtext.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "entry/persgrid.h"
#include "entry/picturedrawing.h"
#include "entry/picturelibrary.h"
#include "trees/directionbox.h"
#include "trees/boxstyle.h"
#include "trees/treeframe.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1120, kHelpContext = 13;
constexpr int kCloseTag = 460, kHelpTag = 85, kStartTag = 1150, kFontTag = 1663, kMarginsTag = 1501;
// In the order of the addTab calls in the constructor.
constexpr int kTabTexts[] = {1643, 1644, 1645, 1646, 1658};
constexpr int kFanChartsText = 1127, kGenerationsText = 1147, kFirstPageText = 1500, kTitleGroupText = 861;
constexpr int kScreenColourFlag = 1, kBackgroundPictureNumber = 12;
constexpr int kTreeFont = 4, kHeadingFont = 3;
constexpr int kTreeFontDefaultPoints = 8;
constexpr int kChooseSinglePicture = 3;
constexpr int kPicturePattern = 2;  // the header pattern that selects tree pictures
// First of 16 consecutive language texts, counted by list position and not by palette index:
// position 8 shows text 440 beside the swatch of palette index 12.
constexpr int kColourNames = 432;
// The 16 colours the lists offer, as palette indices.
constexpr std::array<int, 16> kListColours = {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19};
// Labels of box style entries 1..11.
constexpr std::array<int, 11> kColourLabels = {448, 449, 450, 451, 480, 481, 482, 452, 489, 453, 454};
constexpr int kShadowText = 455, kFixedSizeText = 478, kFrameLineText = 479, kRoundText = 1642;
// The four switches take entries 12 to 15 in the order shadow, fixed size, frame line, round
// corners, with the frame style right behind them at 16.
constexpr int kSwitchEntry = 12, kFrameStyleEntry = 16;
constexpr int kFrameStyles = 5;
// Kind radio buttons by kind number: captions, as the fan charts reuse the ancestor and descendant captions.
constexpr std::array<int, 7> kKindCaptions = {1122, 1123, 1124, 1125, 1123, 1122, 1126};

// Box contents: the captioned box of each row and, for the event rows, its date switch.
struct ContentRow {
    int caption;  // language text, or -n for database header caption n
    // Both bytes index the options array and ch alike, so a box's number is also its place in the
    // saved settings.
    int placeByte;
    int dateByte;  // 0 when the row has no date switch
};
// Rows appear in this order on the tab. Between them the two byte columns name 1 to 24 once each,
// and PrintTab makes ch[25]. ShowChoices and SaveSettings use ch[1] to ch[25] without a null
// check, so a byte dropped here needs its check box made elsewhere.
constexpr ContentRow kContentRows[] = {
    {1137, 1, 0},  {1131, 3, 2},   {1132, 5, 4},   {1133, 7, 6},   {1134, 9, 8},  {-4, 11, 10}, {-5, 13, 12},
    {1135, 15, 14}, {1138, 16, 0}, {1139, 17, 0}, {1140, 18, 0}, {-1, 19, 0},  {-2, 20, 0},  {-3, 21, 0},
    {1141, 22, 0}, {1142, 23, 0}, {1136, 24, 0},
};

// Entries are unsigned 16-bit values, low byte first. Entry 16 lies in bytes 32 and 33, and the
// bytes 44 and 1 there read as 44 + 256 = 300. The result lies in 0..65535 whatever the profile
// holds, so callers check it before using it as an index.
int StyleEntry(const uint8_t* style, int entry) { return style[2 * entry] | (style[2 * entry + 1] << 8); }
// Keeps the low 16 bits of the value. Switches pass a bool, which is stored as 1 or 0 and matches
// the == 1 tests on reading.
void SetStyleEntry(uint8_t* style, int entry, int value) {
    style[2 * entry] = static_cast<uint8_t>(value & 0xFF);
    style[2 * entry + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Reverse of kListColours: palette index 12 gives position 8. An index the lists don't offer, such
// as 9, gives position 0, and the next SaveStyle then stores the colour of that position.
int ListPositionOf(int paletteIndex) {
    for (size_t i = 0; i < kListColours.size(); ++i)
        if (kListColours[i] == paletteIndex) return static_cast<int>(i);
    return 0;
}

QColor AsColor(Rgb rgb) { return QColor::fromRgb(rgb); }

QIcon Swatch(int paletteIndex) {
    QPixmap pixmap(14, 14);
    // A new pixmap has undefined contents, so the margin has to be painted too.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(1, 1, 12, 12), AsColor(PaletteRgb(paletteIndex)));
    painter.setPen(Qt::black);
    // With a one-pixel pen drawRect covers one pixel more than the given size, so 11 by 11
    // outlines pixels 1 to 12, exactly the edge of the 12 by 12 fill above.
    painter.drawRect(QRect(1, 1, 11, 11));
    return QIcon(pixmap);
}

// Items are added in the order of kListColours, because ShowStyle and SaveStyle translate between
// list position and palette index through that array.
QComboBox* ColourList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (size_t i = 0; i < kListColours.size(); ++i)
        list->addItem(Swatch(kListColours[i]), LangQ(kColourNames + static_cast<int>(i)));
    return list;
}

// Uses the same DrawFrame as the preview, so the icon shows the real frame. It depends on the
// round corner switch and has to be made again when that changes.
QIcon FrameStyleIcon(int style, bool rounded) {
    QPixmap pixmap(60, 22);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    PainterCanvas canvas(painter);
    DrawFrame(canvas, CanvasRect{4, 4, 56, 18}, BoxFrame{style, false, rounded, 0, 15});
    return QIcon(pixmap);
}

// A widget that leaves its painting to a callback. The callback looks up its values on each paint,
// so update() is enough to show a changed setting.
class StylePreview : public QWidget {
public:
    explicit StylePreview(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
        setMinimumSize(200, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// An empty name or a size of zero or less means the font was never set. Arial and the caller's
// default size stand in, as QFont accepts only point sizes above zero.
QFont AsQFont(const FontDesc& desc, int defaultPoints) {
    QFont font(desc.name.empty() ? QStringLiteral("Arial") : ToQ(desc.name));
    font.setPointSize(desc.size > 0 ? desc.size : defaultPoints);
    font.setBold(desc.style & kFontBold);
    font.setItalic(desc.style & kFontItalic);
    font.setUnderline(desc.style & kFontUnderline);
    font.setStrikeOut(desc.style & kFontStrikeOut);
    return font;
}

FontDesc AsFontDesc(const QFont& font, const FontDesc& before) {
    // Starting from the old description keeps the fields a QFont has no counterpart for here.
    FontDesc desc = before;
    desc.name = FromQ(font.family()).substr(0, 31);
    desc.size = font.pointSize();
    // Points to pixels at 96 dpi, rounded to nearest by adding half of 72 and stored negative. 8
    // points give (768 + 36) / 72 = 11, so -11; 14 points give 1380 / 72 = 19, so -19.
    desc.height = -((font.pointSize() * 96 + 36) / 72);
    desc.style = static_cast<uint8_t>((font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
                                      (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0));
    return desc;
}

}  // namespace

// The order matters: the tabs create the controls, ShowChoices and ShowStyle fill them,
// UpdateDependents enables them by kind, and ready_ comes last. ShowChoices touches controls of
// four different functions, so it can't run before the tabs it fills exist.
Ttreesetup::Ttreesetup(QWidget* owner, Database& db)
    : QDialog(owner),
      tabs(new QTabWidget(this)),
      okbut(new TLangButton(kStartTag, this)),
      db_(db) {
    setWindowTitle(LangQ(kCaptionText));
    SetHelpContext(this, kHelpContext);
    choices_ = ReadTreeSetup(Profile());

    tabs->addTab(TreeTab(), LangQ(kTabTexts[0]));
    tabs->addTab(ContentsTab(), LangQ(kTabTexts[1]));
    tabs->addTab(StyleTab(0), LangQ(kTabTexts[2]));
    tabs->addTab(StyleTab(1), LangQ(kTabTexts[3]));
    tabs->addTab(PrintTab(), LangQ(kTabTexts[4]));

    auto* buttons = new QHBoxLayout;
    auto* closebut = new TLangButton(kCloseTag, this);
    auto* helpbut = new TLangButton(kHelpTag, this);
    buttons->addWidget(helpbut);
    buttons->addStretch(1);
    buttons->addWidget(okbut);
    buttons->addWidget(closebut);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs, 1);
    column->addLayout(buttons);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &Ttreesetup::StartTree);
    // Close keeps the settings just as Start does; the rejected result only says that the dialog
    // was left by this button.
    connect(closebut, &QPushButton::clicked, this, [this] {
        SaveSettings();
        reject();
    });
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });

    // Each setChecked and setCurrentIndex from here on may call UpdateDependents or StyleChanged.
    // With ready_ still false their saves do nothing; otherwise the first signal would write the
    // controls not yet filled over choices_ and the profile.
    ShowChoices();
    for (int style = 0; style < 2; ++style) ShowStyle(style);
    UpdateDependents();
    // The toggled handler of scrcolor returns early while ready_ is false, so the visibility it
    // would set is set here by hand.
    const bool colour = Profile().OptionFlag(kScreenColourFlag);
    scrcolor->setChecked(colour);
    scrpicture->setChecked(!colour);
    styles[0].colours[0]->setVisible(colour);
    scrpicturebut->setVisible(!colour);
    ready_ = true;
    resize(760, 560);
}

// Root person grid on the left; kind, output and direction on the right. A click on a row goes
// through UpdateDependents, because the fixed title is made from the root person as well as the
// kind.
QWidget* Ttreesetup::TreeTab() {
    auto* page = new QWidget;
    grid = new tpersgrid(this, db_, db_.Index, page);
    auto* kindBox = new QGroupBox(page);
    auto* kindColumn = new QGridLayout(kindBox);
    // Stored by kind number, while the layout below places them in another order. Code that needs
    // a kind goes by kinds[kind - 1] and never by screen position. The shared parent makes all
    // seven exclusive, fans included.
    for (int kind = 1; kind <= 7; ++kind) kinds[static_cast<size_t>(kind - 1)] = new TLangRadioButton(kKindCaptions[kind - 1], kindBox);
    int row = 0;
    for (int kind : {1, 2, 3, 4, 7}) kindColumn->addWidget(kinds[static_cast<size_t>(kind - 1)], row++, 0);
    kindColumn->addWidget(new TLangLabel(kFanChartsText, kindBox), 0, 1);
    kindColumn->addWidget(kinds[5], 1, 1);  // ancestor fan
    kindColumn->addWidget(kinds[4], 2, 1);  // descendant fan
    for (TLangRadioButton* radio : kinds)
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice fires toggled twice, off for the old button and on for the new
            // one. Reacting to the second alone runs the update once, when the new state is
            // complete.
            if (on) UpdateDependents();
        });

    auto* outputBox = new QGroupBox(page);
    auto* outputColumn = new QVBoxLayout(outputBox);
    radio11 = new TLangRadioButton(1144, outputBox);
    radio12 = new TLangRadioButton(1145, outputBox);
    radio13 = new TLangRadioButton(1146, outputBox);
    for (QRadioButton* radio : {radio11, radio12, radio13}) {
        outputColumn->addWidget(radio);
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) UpdateDependents();
        });
    }
    auto* genRow = new QHBoxLayout;
    genlabel = new TLangLabel(kGenerationsText, outputBox);
    // ShowChoices doesn't restore this text, so each opening of the dialog begins with 99.
    gennum = new QLineEdit(QStringLiteral("99"), outputBox);
    gennum->setMaxLength(3);
    gennum->setFixedWidth(50);
    genRow->addWidget(genlabel);
    genRow->addWidget(gennum);
    genRow->addStretch(1);
    outputColumn->addLayout(genRow);

    dirx = new DirectionBox(page);
    // Saved at once, so a direction picked here reaches the profile without waiting for Start or
    // Close.
    dirx->OnChange = [this](int32_t direction) {
        choices_.direction = direction;
        SaveSettings();
    };

    auto* side = new QVBoxLayout;
    side->addWidget(kindBox);
    side->addWidget(outputBox);
    side->addWidget(dirx, 0, Qt::AlignLeft);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(grid, 1);
    layout->addLayout(side);
    connect(grid, &tpersgrid::rowClicked, this, [this] { UpdateDependents(); });
    return page;
}

// Left side: what a box shows, one grid row per entry of kContentRows. Right side: layout options
// and the title.
QWidget* Ttreesetup::ContentsTab() {
    auto* page = new QWidget;
    auto* contents = new QGroupBox(page);
    auto* rows = new QGridLayout(contents);
    rows->setVerticalSpacing(2);
    int row = 0;
    for (const ContentRow& content : kContentRows) {
        // Positive captions come from the language texts. Negative ones come from the open
        // database's header, so -4 shows its caption 4.
        const QString caption = content.caption > 0 ? LangQ(content.caption) : ToQ(db_.Header.Caption(-content.caption));
        auto* place = new QCheckBox(caption, contents);
        ch[static_cast<size_t>(content.placeByte)] = place;
        if (content.dateByte > 0) {
            // The date switch has no text of its own; it stands in column 0 beside the captioned
            // box it belongs to.
            auto* date = new QCheckBox(contents);
            ch[static_cast<size_t>(content.dateByte)] = date;
            rows->addWidget(date, row, 0);
        }
        rows->addWidget(place, row, 1);
        ++row;
    }
    // Belongs to the database and not to the profile: it is read from the header here and written
    // back there by SaveSettings.
    Edit1 = new QLineEdit(ToQ(db_.Header.Pattern(kPicturePattern)), contents);
    Edit1->setMaxLength(15);
    rows->addWidget(Edit1, row, 1);

    blanks = new TLangCheckBox(1153, page);
    compressed = new TLangCheckBox(1154, page);
    refnums = new TLangCheckBox(1647, page);
    frame = new TLangCheckBox(1648, page);
    dateplaceinline = new TLangRadioButton(1129, page);
    dateplacenotinline = new TLangRadioButton(1130, page);
    picontop = new TLangRadioButton(45, page);
    piconright = new TLangRadioButton(46, page);
    // Radio buttons exclude each other among children of one parent. These four are created on the
    // page, and adding them to a group box's layout moves them into that box. Without the two
    // boxes they would form one group, and choosing a picture place would clear the date choice.
    auto* datePlace = new QGroupBox(page);
    auto* datePlaceColumn = new QVBoxLayout(datePlace);
    datePlaceColumn->addWidget(dateplaceinline);
    datePlaceColumn->addWidget(dateplacenotinline);
    auto* picture = new QGroupBox(page);
    auto* pictureColumn = new QVBoxLayout(picture);
    pictureColumn->addWidget(picontop);
    pictureColumn->addWidget(piconright);

    auto* titleBox = new TLangGroupBox(kTitleGroupText, page);
    auto* titleColumn = new QVBoxLayout(titleBox);
    notitle = new TLangRadioButton(1649, titleBox);
    // A plain radio button, because its caption is not a fixed language text: UpdateDependents
    // writes the current title into it.
    fixtitle = new QRadioButton(titleBox);
    vartitle = new TLangRadioButton(kTitleGroupText, titleBox);
    title = new QLineEdit(titleBox);
    title->setMaxLength(80);
    headfontbut = new TLangButton(kFontTag, titleBox);
    for (QWidget* control : std::initializer_list<QWidget*>{notitle, fixtitle, vartitle, title, headfontbut})
        titleColumn->addWidget(control);
    for (QRadioButton* radio : std::initializer_list<QRadioButton*>{notitle, fixtitle, vartitle})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) UpdateDependents();
        });
    connect(headfontbut, &QPushButton::clicked, this, &Ttreesetup::ChooseHeadingFont);

    auto* options = new QVBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{blanks, compressed, refnums, frame, datePlace, picture, titleBox})
        options->addWidget(control);
    options->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(contents, 1);
    layout->addLayout(options, 1);
    return page;
}

// Called with 0 for the screen and 1 for paper; the profile numbers the same styles 1 and 2, hence
// style + 1 at each TreeArray call. The screen call also creates the background and font controls,
// which the constructor and the handlers use.
QWidget* Ttreesetup::StyleTab(int style) {
    auto* page = new QWidget;
    BoxStyleControls& controls = styles[static_cast<size_t>(style)];
    auto* lists = new QGridLayout;
    for (int entry = 0; entry < 12; ++entry) {
        QComboBox* list = ColourList(page);
        controls.colours[static_cast<size_t>(entry)] = list;
        connect(list, &QComboBox::currentIndexChanged, this, [this] { StyleChanged(); });
        // The background list gets no label or grid cell. The screen tab puts it in the background
        // group further down, and the paper tab hides it.
        if (entry == 0) continue;
        lists->addWidget(new TLangLabel(kColourLabels[static_cast<size_t>(entry - 1)], page), entry - 1, 0);
        lists->addWidget(list, entry - 1, 1);
    }
    controls.shadow = new TLangCheckBox(kShadowText, page);
    controls.fixedsize = new TLangCheckBox(kFixedSizeText, page);
    controls.frame_line = new TLangCheckBox(kFrameLineText, page);
    controls.roundcorner = new TLangCheckBox(kRoundText, page);
    controls.linebox = new QComboBox(page);
    controls.linebox->setIconSize(QSize(60, 22));
    // Items without icons for now: the icons depend on the round corner switch, which ShowStyle
    // sets first.
    for (int frameStyle = 0; frameStyle < kFrameStyles; ++frameStyle) controls.linebox->addItem(QString());
    connect(controls.linebox, &QComboBox::currentIndexChanged, this, [this] { StyleChanged(); });
    for (QCheckBox* box : {static_cast<QCheckBox*>(controls.shadow), static_cast<QCheckBox*>(controls.fixedsize),
                           static_cast<QCheckBox*>(controls.frame_line), static_cast<QCheckBox*>(controls.roundcorner)})
        connect(box, &QCheckBox::toggled, this, [this] { StyleChanged(); });

    const bool screen = style == 0;
    // The callback runs at paint time, long after this assignment, so it can reach its own widget
    // through styles[style].pbox.
    controls.pbox = new StylePreview(
        [this, style, screen](QPainter& painter) {
            const uint8_t* values = Profile().TreeArray(style + 1);
            const QRect area = styles[static_cast<size_t>(style)].pbox->rect();
            if (!screen) {
                painter.fillRect(area, Qt::white);
            } else if (Profile().OptionFlag(kScreenColourFlag)) {
                painter.fillRect(area, AsColor(PaletteRgb(StyleEntry(values, 0))));
            } else {
                QPixmap tile(80, 80);
                // The background colour goes under the picture, so places the picture leaves open
                // show that colour and not undefined pixels.
                tile.fill(AsColor(PaletteRgb(StyleEntry(values, 0))));
                QPainter tilePainter(&tile);
                DrawPicture(tilePainter, Profile().SettingNumber(kBackgroundPictureNumber), QRect(0, 0, 80, 80));
                painter.drawTiledPixmap(area, tile);
            }
            PainterCanvas canvas(painter);
            // The paper preview keeps the canvas's own font, as the tree font chosen on this
            // dialog applies to the screen.
            if (screen)
                canvas.SetFont(ScreenFontSpec(Profile().Font(kTreeFont), logicalDpiY(), kTreeFontDefaultPoints));
            const int frameStyle = StyleEntry(values, kFrameStyleEntry);
            const CanvasRect box{15, 15, area.width() - 15, area.height() - 15};
            // The frame takes the first connector colour when that switch is 1, otherwise its own
            // colour.
            BoxFrame look{frameStyle, StyleEntry(values, kShadow) == 1, StyleEntry(values, kRoundedCorners) == 1,
                          StyleEntry(values, StyleEntry(values, kFrameInConnectorColour) == 1 ? kFirstConnectorColour : kFrameColour),
                          StyleEntry(values, kFillColour)};
            DrawFrame(canvas, box, look);
            // Distance from the top of the box to the first text line, by frame style. Style 1
            // starts at 15 + 9 = 24. A style outside 0..4 falls back to 5, since the profile value
            // is not limited to the table.
            constexpr std::array<int, 5> kFirstLine = {5, 9, 11, 12, 10};
            int y = box.top + (frameStyle >= 0 && frameStyle < kFrameStyles ? kFirstLine[static_cast<size_t>(frameStyle)] : 5);
            // Measured once: the lines below change the font's colour and nothing that affects its
            // height.
            const int lh = canvas.TextHeight("Abc");
            // Draws one sample line in the colour of the given style entry and moves y down for
            // the next, so the calls have to stand in display order.
            const auto line = [&](const char* text, int entry) {
                CanvasFontSpec font = canvas.Font();
                font.colour = PaletteRgb(StyleEntry(values, entry));
                canvas.SetFont(font);
                canvas.SetBrush(std::nullopt);
                canvas.TextOut(box.left + 10, y, text);
                y += lh;
            };
            line("Name of a male", kMaleNameColour);
            line("Name of a female", kFemaleNameColour);
            for (int i = 0; i < 4; ++i) line("Data", kLineColour);
            line("Marriage data", kMarriageColour);
        },
        page);

    auto* switches = new QVBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{controls.shadow, controls.fixedsize, controls.frame_line,
                                                            controls.roundcorner, controls.linebox})
        switches->addWidget(control);
    if (screen) {
        auto* background = new QGroupBox(page);
        auto* backgroundColumn = new QVBoxLayout(background);
        scrcolor = new TLangRadioButton(1634, background);
        scrpicture = new TLangRadioButton(1635, background);
        scrpicturebut = new TLangButton(1635, background);
        scrfontbut = new TLangButton(kFontTag, page);
        backgroundColumn->addWidget(scrcolor);
        backgroundColumn->addWidget(controls.colours[0]);
        backgroundColumn->addWidget(scrpicture);
        backgroundColumn->addWidget(scrpicturebut);
        switches->addWidget(background);
        switches->addWidget(scrfontbut);
        // One connection covers both buttons: scrpicture is the other half of the pair, so
        // choosing it turns this one off. The flag goes straight to the profile because
        // SaveSettings doesn't carry it.
        connect(scrcolor, &QRadioButton::toggled, this, [this](bool colour) {
            if (!ready_) return;
            Profile().SetOptionFlag(kScreenColourFlag, colour);
            styles[0].colours[0]->setVisible(colour);
            scrpicturebut->setVisible(!colour);
            styles[0].pbox->update();
        });
        connect(scrpicturebut, &QPushButton::clicked, this, &Ttreesetup::ChooseBackgroundPicture);
        connect(scrfontbut, &QPushButton::clicked, this, &Ttreesetup::ChooseTreeFont);
    } else {
        // The list still has to exist, as ShowStyle and SaveStyle run over entries 0 to 11 for
        // both styles.
        controls.colours[0]->setVisible(false);  // the paper has no background colour
    }
    switches->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(lists);
    layout->addLayout(switches);
    layout->addWidget(controls.pbox, 1);
    return page;
}

QWidget* Ttreesetup::PrintTab() {
    auto* page = new QWidget;
    // The last of the numbered option boxes, outside the contents table but saved in the same
    // loop.
    ch[25] = new TLangCheckBox(1148, page);
    jbitbtn1 = new TLangButton(kMarginsTag, page);
    // Like the generations text this isn't restored from choices_, so it begins at 1 each time.
    fpage = new QLineEdit(QStringLiteral("1"), page);
    fpage->setFixedWidth(60);
    connect(jbitbtn1, &QPushButton::clicked, this, [this] { OpenWindow(QStringLiteral("Tmargadj_f"), this, 2); });
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(new TLangLabel(kFirstPageText, page));
    pageRow->addWidget(fpage);
    pageRow->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ch[25]);
    layout->addWidget(jbitbtn1, 0, Qt::AlignLeft);
    layout->addLayout(pageRow);
    layout->addStretch(1);
    return page;
}

// Copies choices_ into the controls. The kind is used as an index without a check and has to lie
// in 1..7. Option 35 isn't read, because SaveSettings derives it from the title choice.
void Ttreesetup::ShowChoices() {
    // Output begins at the screen whatever was saved. For a fan kind UpdateDependents moves it on
    // to sheets.
    radio11->setChecked(true);
    kinds[static_cast<size_t>(choices_.kind - 1)]->setChecked(true);
    for (int byte = 1; byte <= 25; ++byte) ch[static_cast<size_t>(byte)]->setChecked(choices_.options[static_cast<size_t>(byte)] != 0);
    const auto option = [this](int byte) { return choices_.options[static_cast<size_t>(byte)] != 0; };
    dateplaceinline->setChecked(option(40));
    // Both buttons of a pair are set from one byte, so one of them is on whether the option is set
    // or not.
    dateplacenotinline->setChecked(!option(40));
    frame->setChecked(option(34));
    refnums->setChecked(option(36));
    picontop->setChecked(option(37));
    piconright->setChecked(!option(37));
    blanks->setChecked(option(38));
    compressed->setChecked(option(39));
    dirx->SetDirection(choices_.direction);
    (choices_.titleMode == kFixedTreeTitle ? fixtitle : choices_.titleMode == kOwnTreeTitle ? static_cast<QRadioButton*>(vartitle)
                                                                                   : static_cast<QRadioButton*>(notitle))
        ->setChecked(true);
    title->setText(ToQ(choices_.ownTitle));
}

// For use while ready_ is false. Later the first setCurrentIndex would run StyleChanged, and its
// save would write the lists not yet filled over the very values being read here.
void Ttreesetup::ShowStyle(int style) {
    BoxStyleControls& controls = styles[static_cast<size_t>(style)];
    const uint8_t* values = Profile().TreeArray(style + 1);
    for (int entry = 0; entry < 12; ++entry)
        controls.colours[static_cast<size_t>(entry)]->setCurrentIndex(ListPositionOf(StyleEntry(values, entry)));
    controls.shadow->setChecked(StyleEntry(values, kSwitchEntry) == 1);
    controls.fixedsize->setChecked(StyleEntry(values, kSwitchEntry + 1) == 1);
    controls.frame_line->setChecked(StyleEntry(values, kSwitchEntry + 2) == 1);
    controls.roundcorner->setChecked(StyleEntry(values, kSwitchEntry + 3) == 1);
    const int frameStyle = StyleEntry(values, kFrameStyleEntry);
    // A stored frame style outside 0..4 is shown as the first one, and the next save stores that.
    controls.linebox->setCurrentIndex(frameStyle >= 0 && frameStyle < kFrameStyles ? frameStyle : 0);
    for (int i = 0; i < kFrameStyles; ++i) controls.linebox->setItemIcon(i, FrameStyleIcon(i, controls.roundcorner->isChecked()));
}

// Counterpart of ShowStyle, with the same entries in the same places; a new entry has to be added
// to both.
void Ttreesetup::SaveStyle(int style) {
    const BoxStyleControls& controls = styles[static_cast<size_t>(style)];
    uint8_t* values = Profile().TreeArray(style + 1);
    for (int entry = 0; entry < 12; ++entry) {
        const int position = controls.colours[static_cast<size_t>(entry)]->currentIndex();
        // A list with nothing selected reports -1, which would index before the array; it counts
        // as the first colour.
        SetStyleEntry(values, entry, kListColours[static_cast<size_t>(position >= 0 ? position : 0)]);
    }
    SetStyleEntry(values, kSwitchEntry, controls.shadow->isChecked());
    SetStyleEntry(values, kSwitchEntry + 1, controls.fixedsize->isChecked());
    SetStyleEntry(values, kSwitchEntry + 2, controls.frame_line->isChecked());
    SetStyleEntry(values, kSwitchEntry + 3, controls.roundcorner->isChecked());
    SetStyleEntry(values, kFrameStyleEntry, std::max(0, controls.linebox->currentIndex()));
}

// Saves first, because the previews read the profile: repainting before the save would show the
// old style. Both tabs are refreshed whichever one changed, and setting icons leaves the selection
// alone, so this doesn't call itself.
void Ttreesetup::StyleChanged() {
    if (!ready_) return;
    SaveSettings();
    for (int style = 0; style < 2; ++style) {
        BoxStyleControls& controls = styles[static_cast<size_t>(style)];
        for (int i = 0; i < kFrameStyles; ++i) controls.linebox->setItemIcon(i, FrameStyleIcon(i, controls.roundcorner->isChecked()));
        controls.pbox->update();
    }
}

int32_t Ttreesetup::CheckedKind() const {
    for (int kind = 1; kind <= 7; ++kind)
        if (kinds[static_cast<size_t>(kind - 1)]->isChecked()) return kind;
    // Reached while the form is being filled and no kind is checked yet; gives callers a valid
    // kind.
    return 1;
}

// Null when the grid stands on no person or on a record no longer in use, so callers have to test
// it.
tperson* Ttreesetup::RootPerson() const {
    tperson* person = db_.Person(grid->CurrentPerson());
    return person && person->InUse() ? person : nullptr;
}

// Reads the controls as they stand, disabled ones included: an option the current kind doesn't
// offer keeps its check and is there again when the kind changes back.
void Ttreesetup::SaveSettings() {
    if (!ready_) return;
    for (int byte = 1; byte <= 25; ++byte) choices_.options[static_cast<size_t>(byte)] = ch[static_cast<size_t>(byte)]->isChecked();
    choices_.options[34] = frame->isChecked();
    // Derived, not a control of its own: set for either kind of title and clear for none.
    choices_.options[35] = !notitle->isChecked();
    choices_.options[36] = refnums->isChecked();
    choices_.options[37] = picontop->isChecked();
    choices_.options[38] = blanks->isChecked();
    choices_.options[39] = compressed->isChecked();
    choices_.options[40] = dateplaceinline->isChecked();
    choices_.ownTitle = FromQ(title->text());
    choices_.titleMode = fixtitle->isChecked() ? kFixedTreeTitle : vartitle->isChecked() ? kOwnTreeTitle : kNoTreeTitle;
    choices_.kind = CheckedKind();
    choices_.output = radio13->isChecked() ? TreeOutput::Poster : radio12->isChecked() ? TreeOutput::Sheets : TreeOutput::Screen;
    choices_.direction = dirx->Direction();
    // Kept as typed, without a check; StartTree parses it.
    choices_.generations = FromQ(gennum->text().trimmed());
    choices_.firstPage = FromQ(fpage->text().trimmed());
    WriteTreeSetup(choices_, Profile());
    db_.Header.SetPattern(kPicturePattern, FromQ(Edit1->text()));
    for (int style = 0; style < 2; ++style) SaveStyle(style);
}

// Saves at both ends: first so choices_ matches the controls, then again because a fan kind may
// have changed the output in between.
void Ttreesetup::UpdateDependents() {
    SaveSettings();
    const int32_t kind = CheckedKind();
    // The root may be null here, for instance while the grid has no current person.
    fixtitle->setText(ToQ(FixedTreeTitle(kind, RootPerson())));
    const bool generations = GenerationsApply(kind);
    genlabel->setEnabled(generations);
    gennum->setEnabled(generations);
    const bool fan = IsFanKind(kind);
    dirx->setVisible(!fan);
    compressed->setEnabled(OptionOffered(kind, 39));
    radio11->setEnabled(!fan);
    radio13->setEnabled(!fan);
    // Fans go to sheets alone. Checking radio12 runs this method once more inside this call; there
    // the test fails, so the nesting ends after one level. Going back to another kind enables the
    // other outputs but leaves sheets chosen.
    if (fan && !radio12->isChecked()) radio12->setChecked(true);  // toggling comes back here
    blanks->setEnabled(OptionOffered(kind, 38));
    ch[23]->setEnabled(OptionOffered(kind, 23));
    SaveSettings();
}

void Ttreesetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The root is now the person of this row, so the title and the saved settings are refreshed
    // right after, without waiting for a click.
    grid->PositionOnRow(db_.CurrentGridRow);
    UpdateDependents();
}

void Ttreesetup::closeEvent(QCloseEvent* event) {
    SaveSettings();
    QDialog::closeEvent(event);
}

// Order matters: the save brings the typed generations into choices_, the checks follow, and the
// shared record is filled last. It returns without a message when the text doesn't parse or there
// is no root. The text has to parse even for kinds that leave the field disabled.
void Ttreesetup::StartTree() {
    SaveSettings();
    tperson* root = RootPerson();
    int32_t generations = 0;
    if (!ParseGenerations(choices_.generations, generations) || !root) return;
    UpdateDependents();
    // A reference to the shared record and not a copy: the window opened below works on it, and
    // the direction is read back from it afterwards.
    ttre2parm& parm = CurrentTree().Parm;
    if (!StartTreeParm(choices_, root, parm)) return;
    // Set after the record was accepted, so a refused start leaves the current person as it was.
    db_.CurrentPerson = root->ID();
    OpenWindow(parm.OutputMode == 0 ? QStringLiteral("Ttre5show_f") : QStringLiteral("Ttre5print_f"), this, 0);
    dirx->SetDirection(parm.Direction);  // the print window may have turned the tree
    // Keeps choices_ in step with the picker; the profile gets the direction with the next save.
    choices_.direction = parm.Direction;
}

void Ttreesetup::ChooseBackgroundPicture() {
    // A shared block that carries the request in and the chosen number out. It is cleared first so
    // that nothing from an earlier use takes part, and the profile changes only when the library
    // returns 1.
    PictureBlock& block = PictureParameters();
    block.Number = 0;
    block.Mode = 0;
    block.Owner = nullptr;
    if (CallPictureLibrary(kChooseSinglePicture) != 1) return;
    Profile().SetSettingNumber(kBackgroundPictureNumber, block.Number);
    styles[0].pbox->update();
}

void Ttreesetup::ChooseTreeFont() {
    const FontDesc before = Profile().Font(kTreeFont);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, AsQFont(before, kTreeFontDefaultPoints), this, QString(),
                                              QFontDialog::ScalableFonts);
    // On cancel getFont still returns a font, the one it was given, so ok decides and not the
    // result.
    if (!ok) return;
    Profile().SetFont(kTreeFont, AsFontDesc(chosen, before));
    styles[0].pbox->update();
}

// Works like ChooseTreeFont with 14 points as the default, but repaints nothing, as the previews
// don't show the heading.
void Ttreesetup::ChooseHeadingFont() {
    const FontDesc before = Profile().Font(kHeadingFont);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, AsQFont(before, 14), this);
    if (ok) Profile().SetFont(kHeadingFont, AsFontDesc(chosen, before));
}

void RegisterTreeSetupWindow() {
    RegisterWindow(QStringLiteral("Ttreesetup"), [](QWidget* owner, int) {
        // Built anew for each opening, so the controls begin from the current profile. exec()
        // blocks until the dialog is closed, which lets it live on the stack.
        Ttreesetup window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
