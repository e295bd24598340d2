/*
 * Lays out a person's family as small pictures and lets the mouse choose among them. BuildSymbols
 * asks LayOutNavigator for places, makes one label for each and points at the focus person. From
 * then on eventFilter drives the window: entering a symbol calls PointAt, which moves the
 * highlight, fills the status lines and writes the person to db_.CurrentPerson; a left click
 * closes the window, and a right click rebuilds it around that person after a short delay. The
 * choice therefore travels through the database's current person and not through the dialog
 * result.
 */
#include "trees/navigate.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/glyphcanvas.h"
#include "app/langtext.h"
#include "app/qtext.h"
#include "app/tag.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 116, kFatherText = 171, kMotherText = 172;
constexpr size_t kLongestParentsLine = 250;
constexpr int kHighlightRadius = 13;
constexpr int kWindowWidth = 420;
const QColor kNavigatorGround(0xDC, 0xE3, 0xEB);
constexpr int kRightMargin = 25;
constexpr int kRebuildDelayMs = 100;
constexpr int kDateFields[] = {2, 4, 6, 8};  // birth, christening, death, burial

// Errors nobody expects are reported by where they happened rather than ending the program.
template <class Action>
void Guarded(const char* code, Action&& action) {
    try {
        action();
    } catch (...) {
        UI().ShowMessage("Fejl !!!", code);
    }
}

// Gives null both for an absent person and for a record not in use, so callers have one test to
// make.
const tperson* PersonInUse(const Database& db, int32_t n) {
    const tperson* p = db.Person(n);
    return p && p->InUse() ? p : nullptr;
}

std::string EventDates(const Database& db, const tperson& person) {
    std::string dates;
    for (int field : kDateFields) {
        // Separators are added for empty fields too: with an empty christening field, birth and
        // death are four spaces apart.
        if (field != kDateFields[0]) dates += "  ";
        dates += PersonFieldText(db, person, field, false);
    }
    return dates;
}

std::string ParentsLine(const Database& db, const tperson& person) {
    const tfamily* parents = db.Family(person.ParentFamily());
    // A family record not in use counts as no parents.
    if (!parents || !parents->InUse()) return {};
    const tperson* father = PersonInUse(db, parents->Husband());
    const tperson* mother = PersonInUse(db, parents->Wife());
    std::string line;
    if (father) line = LangText(kFatherText) + "  " + FullName(*father);
    if (father && mother) line += "       ";
    if (mother) line += LangText(kMotherText) + "  " + FullName(*mother);
    if (line.size() > kLongestParentsLine) line.resize(kLongestParentsLine);
    return line;
}

// A person's head and shoulders.
void Figure(GlyphCanvas& c, const QColor& colour) {
    c.P().setPen(Qt::NoPen);
    c.Fill(colour);
    c.P().drawEllipse(QPointF(10, 7.6), 2.4, 2.4);
    // Qt counts angles in sixteenths of a degree, so this is the upper half of the circle.
    c.P().drawChord(QRectF(5.5, 11, 9, 9), 0, 180 * 16);
}

void Frame(GlyphCanvas& c, const QColor& pen, double width, const QColor& fill) {
    c.Pen(pen, width);
    c.Fill(fill);
    c.P().drawRoundedRect(QRectF(1.5, 3.5, 17, 13), 3, 3);
}

// The symbols are drawn on a square grid; the band of symbol height in its middle is kept.
QPixmap SymbolPicture(NavigatorSymbol symbol) {
    GlyphCanvas c(kNavigatorSymbolWidth, 1.0);
    switch (symbol) {
        case NavigatorSymbol::Focus:
            Frame(c, kGlyphInk, 1.6, QColor(0xF5, 0xC5, 0x42));
            Figure(c, kGlyphInk);
            break;
        case NavigatorSymbol::Man:
            Frame(c, kGlyphBlue, 1.0, QColor(0xD8, 0xE6, 0xF8));
            Figure(c, kGlyphBlue);
            break;
        case NavigatorSymbol::Woman:
            Frame(c, kGlyphRed, 1.0, QColor(0xF8, 0xDC, 0xDC));
            Figure(c, kGlyphRed);
            break;
        case NavigatorSymbol::Spouse:
            Frame(c, kGlyphInk, 1.0, kGlyphPaper);
            c.Pen(QColor(0xB0, 0x84, 0x10), 1.3);
            c.NoFill();
            c.P().drawEllipse(QPointF(8, 10), 3.2, 3.2);
            c.P().drawEllipse(QPointF(12, 10), 3.2, 3.2);
            break;
        case NavigatorSymbol::Missing: {
            c.P().setPen(QPen(kGlyphInk, 1.0, Qt::DotLine));
            c.NoFill();
            c.P().drawRoundedRect(QRectF(1.5, 3.5, 17, 13), 3, 3);
            QFont font = c.P().font();
            font.setPixelSize(11);
            font.setBold(true);
            c.P().setFont(font);
            c.P().drawText(QRectF(0, 3, 20, 14), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
    }
    // The surplus height is split evenly, so the cut leaves the drawing centred.
    const int band = (kNavigatorSymbolWidth - kNavigatorSymbolHeight) / 2;
    return c.Done()
        .pixmap(QSize(kNavigatorSymbolWidth, kNavigatorSymbolWidth), 1.0)
        .copy(0, band, kNavigatorSymbolWidth, kNavigatorSymbolHeight);
}

QLabel* StatusLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // long texts are cut, not widening the window
    return label;
}

}  // namespace

Tnavigate_f::Tnavigate_f(Database& db, QWidget* owner)
    : QDialog(owner),
      scrollbox(new QScrollArea(this)),
      area(new QWidget),
      statuspanel(new QWidget(this)),
      db_(db) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The pictures are drawn once and shared by the labels. The symbol's value is the index, so a
    // new symbol needs a place in pictures_.
    for (auto symbol : {NavigatorSymbol::Focus, NavigatorSymbol::Man, NavigatorSymbol::Woman, NavigatorSymbol::Spouse,
                        NavigatorSymbol::Missing})
        pictures_[static_cast<size_t>(symbol)] = SymbolPicture(symbol);

    // A tinted ground lets the white circle of the highlighted symbol stand out.
    QPalette ground = area->palette();
    ground.setColor(QPalette::Window, kNavigatorGround);
    area->setPalette(ground);
    area->installEventFilter(this);
    // Gives the area to the scroll box, which owns it from here on and also turns on its
    // background fill; the ground colour is thus in place before PaintLines draws.
    scrollbox->setWidget(area);
    scrollbox->setWidgetResizable(true);  // fills a wide window, scrolls in a narrow one
    scrollbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    disname = StatusLabel(statuspanel);
    QFont bold = disname->font();
    bold.setBold(true);
    disname->setFont(bold);
    disdata1 = StatusLabel(statuspanel);
    disdata2 = StatusLabel(statuspanel);
    auto* status = new QVBoxLayout(statuspanel);
    status->setContentsMargins(8, 4, 8, 6);
    status->setSpacing(2);
    for (QLabel* label : {disname, disdata1, disdata2}) status->addWidget(label);
    // Fixed here because BuildSymbols adds this height to the window's, and the texts change under
    // the mouse.
    statuspanel->setFixedHeight(status->sizeHint().height());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scrollbox, 1);
    layout->addWidget(statuspanel);

    rebuildTimer_.setSingleShot(true);
    rebuildTimer_.setInterval(kRebuildDelayMs);
    // BuildSymbols keeps the width it finds and sets just the height, so the width must be set
    // before it runs.
    resize(kWindowWidth, height());
    connect(&rebuildTimer_, &QTimer::timeout, this, [this] { Guarded("NB", [this] { BuildSymbols(); }); });
    Guarded("NB", [this] { BuildSymbols(); });
}

void Tnavigate_f::BuildSymbols() {
    for (QLabel* symbol : symbols_) delete symbol;
    symbols_.clear();
    // It pointed at a label just deleted, whose geometry PaintLines would read.
    highlighted_ = nullptr;
    scrollbox->horizontalScrollBar()->setValue(0);

    // The centre is whoever was last pointed at, since PointAt writes CurrentPerson.
    layout_ = LayOutNavigator(db_, db_.CurrentPerson);
    int rightmost = 0;
    QLabel* focus = nullptr;
    for (const NavigatorSymbolPlace& place : layout_.symbols) {
        auto* symbol = new QLabel(area);
        symbol->setPixmap(pictures_[static_cast<size_t>(place.symbol)]);
        symbol->setGeometry(place.x, place.y, kNavigatorSymbolWidth, kNavigatorSymbolHeight);
        SetTag(symbol, place.person);
        symbol->installEventFilter(this);
        // A child added to a window already on screen stays hidden until it is shown.
        symbol->show();
        symbols_.push_back(symbol);
        rightmost = std::max(rightmost, place.x + kNavigatorSymbolWidth);
        if (place.symbol == NavigatorSymbol::Focus) focus = symbol;
    }
    // Many siblings reach beyond the children's range; they are kept in reach too.
    area->setMinimumSize(std::max(layout_.scrollRange, rightmost + kRightMargin), layout_.AreaHeight() - 10);
    // Room for the horizontal bar is counted in whether or not it is needed, since the vertical
    // one is switched off and could not make up for the loss.
    const int scrollBar = scrollbox->horizontalScrollBar()->sizeHint().height();
    resize(width(),
           layout_.AreaHeight() + 2 * scrollbox->frameWidth() + scrollBar + statuspanel->height());
    if (focus) PointAt(focus);
    else ShowLabels(0);
    area->update();
}

void Tnavigate_f::PointAt(QLabel* symbol) {
    const int32_t person = TagOf(symbol);
    // A missing relative clears the texts but leaves the highlight and the current person, so a
    // click on it still returns the person pointed at before.
    if (person == 0) {
        ShowLabels(0);
        return;
    }
    highlighted_ = symbol;
    db_.CurrentPerson = person;
    ShowLabels(person);
    area->update();
}

void Tnavigate_f::ShowLabels(int32_t n) {
    const tperson* person = PersonInUse(db_, n);
    disname->setText(person ? ToQ(DisplayName(*person, true)) : QString());
    disdata1->setText(person ? ToQ(EventDates(db_, *person)) : QString());
    disdata2->setText(person ? ToQ(ParentsLine(db_, *person)) : QString());
}

void Tnavigate_f::PaintLines() {
    QPainter painter(area);
    // The circle is painted before the lines, and the label, as a child widget, comes out on top
    // of it.
    if (highlighted_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // QRect::center rounds down: for x = 100 and width 20 it gives 109, and the added 1 makes
        // it the true middle, 110.
        painter.drawEllipse(highlighted_->geometry().center() + QPoint(1, 1), kHighlightRadius, kHighlightRadius);
    }
    painter.setPen(QPen(Qt::black, 1));
    for (const NavigatorLine& line : layout_.lines) painter.drawLine(line.x1, line.y1, line.x2, line.y2);
}

void Tnavigate_f::ReleasedOnSymbol(QLabel* symbol, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        accept();
    } else if (button == Qt::RightButton && TagOf(symbol) != 0) {
        // A rebuild deletes the labels, among them the one whose click asked for it, so it has to
        // wait until that event is done.
        rebuildTimer_.start();
    }
}

// Filters let plain QWidget and QLabel objects do the work of subclasses; Guarded surrounds the
// handlers because exceptions must not pass through Qt's event loop.
bool Tnavigate_f::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == area) {
        if (type == QEvent::Paint) {
            Guarded("ND", [this] { PaintLines(); });
            return true;
        }
        if (type == QEvent::MouseButtonPress) return true;  // keeps the release here
        if (type == QEvent::MouseButtonRelease) {
            // Unlike on a symbol, the button makes no difference here.
            Guarded("NE", [this] { accept(); });
            return true;
        }
        return false;
    }
    const auto found = std::find(symbols_.begin(), symbols_.end(), watched);
    if (found == symbols_.end()) return QDialog::eventFilter(watched, event);
    QLabel* symbol = *found;
    switch (type) {
        case QEvent::Enter:
            Guarded("NC", [this, symbol] { PointAt(symbol); });
            return false;
        case QEvent::MouseButtonPress:
            // Taken so that it does not pass on to the area, which would then get the release and
            // close the window for either button.
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Dragging off the symbol before letting go cancels the click.
            if (symbol->rect().contains(mouse->position().toPoint()))
                Guarded("NF", [this, symbol, mouse] { ReleasedOnSymbol(symbol, mouse->button()); });
            return true;
        }
        default:
            return false;
    }
}

void RegisterNavigatorWindow() {
    RegisterWindow(QStringLiteral("Tnavigate_f"), [](QWidget* owner, int) {
        Tnavigate_f navigator(DB(), owner);
        navigator.exec();
    });
}

}  // namespace kinreed
