/*
 * Draws a family as boxes and lists at fixed places, joined by painted lines. The constants below
 * place the widgets and also give paintEvent its coordinates, so a box that is moved there takes
 * its lines along. SetHighlight only keeps the slot and asks for a repaint, which picks the
 * colours. The child markers are children of the picture and not of the list, so they are placed
 * anew when the rows change, the list scrolls or the picture is shown, the last two from a kept
 * copy of the row flags. Names and list rows are filled in from outside through the public
 * members.
 */
#include "entry/familypicture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include "app/glyphcanvas.h"
#include "app/langcontrols.h"
#include "entry/familydrops.h"

namespace kinreed {

namespace {

constexpr int kTextNew = 917, kTextEdit = 916;
// The tags run in the order of the table in the constructor: 11 to 15 for the new buttons, 21 to
// 25 for the edit buttons.
constexpr int kFirstNewTag = 11, kFirstEditTag = 21;
constexpr int kBoxWidth = 230, kBoxHeight = 22, kButton = 20, kMarker = 14;

// Where the boxes and lists stand; the frame lines run between them.
const QRect kFatherBox(20, 26, kBoxWidth, kBoxHeight);
const QRect kMotherBox(430, 26, kBoxWidth, kBoxHeight);
const QRect kPersonBox(225, 84, kBoxWidth, kBoxHeight + 2);
const QRect kSpouseList(560, 62, 200, 96);
const QRect kChildList(225, 172, kBoxWidth, 140);
// Both bars are heights in the picture. The parents' boxes end at 47 and the person's begins at
// 84, so 64 lies between them; 150 lies between the marriage sign and the children list at 172.
constexpr int kParentsBar = 64;    // where the parents' lines meet
constexpr int kChildrenBar = 150;  // where the children's lines spread
constexpr int kPictureWidth = 790, kPictureHeight = 320;

// Without focus a click on the button leaves the keyboard where it was.
QToolButton* SmallButton(QWidget* parent, const QString& name, const QIcon& glyph, const QString& tip, int tag) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyph);
    button->setToolTip(WithoutMnemonic(tip));
    button->setFixedSize(kButton, kButton);
    button->setFocusPolicy(Qt::NoFocus);
    SetTag(button, tag);
    return button;
}

QIcon PlusGlyph() {
    GlyphCanvas c(16, 2.5);
    c.Pen(kGlyphBlue, 3);
    c.P().drawLine(QPointF(8, 3), QPointF(8, 13));
    c.P().drawLine(QPointF(3, 8), QPointF(13, 8));
    return c.Done();
}

QIcon PencilGlyph() {
    GlyphCanvas c(16, 1);
    c.Fill(QColor(0xF4, 0xC2, 0x30));
    QPolygonF pencil({QPointF(3, 13), QPointF(4, 10), QPointF(11, 3), QPointF(13, 5), QPointF(6, 12)});
    c.P().drawPolygon(pencil);
    return c.Done();
}

// An arrow to the generation the marker leads to.
QIcon GenerationGlyph(bool up) {
    GlyphCanvas c(16, 1);
    c.Fill(kGlyphBlue);
    // Heights grow downwards, so the arrow up has its tip at 3 and its base at 12.
    const double tip = up ? 3 : 13, base = up ? 12 : 4;
    c.P().drawPolygon(QPolygonF({QPointF(8, tip), QPointF(3, base), QPointF(13, base)}));
    return c.Done();
}

// A marker starts hidden. PlaceChildMarkers shows those of the children, while the parents' two
// are left to the picture's user.
QToolButton* Marker(QWidget* parent, const QString& name, bool up) {
    auto* marker = new QToolButton(parent);
    marker->setObjectName(name);
    marker->setIcon(GenerationGlyph(up));
    marker->setAutoRaise(true);
    marker->setFixedSize(kMarker, kMarker);
    marker->setFocusPolicy(Qt::NoFocus);
    marker->hide();
    return marker;
}

QToolButton* ParentLabel(QWidget* parent, const QString& name, QPoint at) {
    auto* label = new QToolButton(parent);
    label->setObjectName(name);
    label->setAutoRaise(true);
    label->setFocusPolicy(Qt::NoFocus);
    label->move(at);
    return label;
}

QLineEdit* SlotBox(QWidget* parent, const QString& name, const QRect& place, int slot) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(place);
    box->setFocusPolicy(Qt::NoFocus);
    // With tracking on, mouse moves arrive even while no button is pressed.
    box->setMouseTracking(true);
    SetTag(box, slot);
    return box;
}

QListWidget* SlotList(QWidget* parent, const QString& name, const QRect& place, int slot) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A list receives its mouse events through the viewport, so tracking is set there. The slot
    // tag below is on the list itself, and whoever starts from the viewport has to go up to its
    // parent.
    list->viewport()->setMouseTracking(true);
    // A right click now emits a signal with the position and opens no menu by itself.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A selected line is white on its marriage's colour.
    QPalette colours = list->palette();
    colours.setColor(QPalette::HighlightedText, Qt::white);
    list->setPalette(colours);
    SetTag(list, slot);
    return list;
}

}  // namespace

TFamilyPicture::TFamilyPicture(QWidget* parent) : QWidget(parent) {
    // No layout asks for room for the fixed places, so the minimum size does; the lists reach 760
    // across and 312 down.
    setMinimumSize(kPictureWidth, kPictureHeight);
    labelfather = ParentLabel(this, QStringLiteral("labelfather"), {kFatherBox.x() - 4, 2});
    labelmother = ParentLabel(this, QStringLiteral("labelmother"), {kMotherBox.x() - 4, 2});
    fatbit = Marker(this, QStringLiteral("fatbit"), true);
    fatbit->move(kFatherBox.x() - kMarker - 2, kFatherBox.y() + 4);
    motbit = Marker(this, QStringLiteral("motbit"), true);
    motbit->move(kMotherBox.x() - kMarker - 2, kMotherBox.y() + 4);
    editfather = SlotBox(this, QStringLiteral("editfather"), kFatherBox, kFatherSlot);
    editmother = SlotBox(this, QStringLiteral("editmother"), kMotherBox, kMotherSlot);
    editperson = SlotBox(this, QStringLiteral("editperson"), kPersonBox, kPersonSlot);
    QPalette yellow = editperson->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    // The text colour is set along with the yellow ground, so the name stays readable where the
    // system's own text is light.
    yellow.setColor(QPalette::Text, Qt::black);
    editperson->setPalette(yellow);
    listw = SlotList(this, QStringLiteral("listw"), kSpouseList, kSpouseSlot);
    listc = SlotList(this, QStringLiteral("listc"), kChildList, kChildSlot);
    for (int i = 0; i < kChildMarkers; ++i) childmarkers[i] = Marker(this, QStringLiteral("image%1").arg(i), false);
    // Scrolling moves the rows but not the markers, which would then stand beside the wrong
    // children.
    connect(listc->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { PlaceChildMarkers(rowHasChildren_); });

    // New and edit buttons beside each slot: person, father, mother, spouse, child.
    const QPoint beside[kSlotButtons] = {
        kPersonBox.topRight() + QPoint(4, 2),   kFatherBox.topRight() + QPoint(4, 1),
        kMotherBox.topRight() + QPoint(4, 1),   kSpouseList.bottomLeft() + QPoint(0, 4),
        kChildList.topRight() + QPoint(4, 0),
    };
    // The father's edit button, for example, stands at 253, 27 and his new button 22 further right
    // at 275, 27; for the children the new button stands 22 below the edit button.
    for (int i = 0; i < kSlotButtons; ++i) {
        const QString n = QString::number(i + 1);
        editbuttons[i] = SmallButton(this, QStringLiteral("edit") + n, PencilGlyph(), LangQ(kTextEdit), kFirstEditTag + i);
        newbuttons[i] = SmallButton(this, QStringLiteral("new") + n, PlusGlyph(), LangQ(kTextNew), kFirstNewTag + i);
        const bool stacked = i == kChildSlot - 1;  // beside the children list the buttons stand one above the other
        editbuttons[i]->move(beside[i]);
        newbuttons[i]->move(beside[i] + (stacked ? QPoint(0, kButton + 2) : QPoint(kButton + 2, 0)));
    }
}

// Setting the same slot again costs no repaint. A number that belongs to no slot of the picture
// leaves all lines black.
void TFamilyPicture::SetHighlight(int slot) {
    if (slot == highlight_) return;
    highlight_ = slot;
    update();
}

// Markers are handed out from the top to the visible rows with children: if these are rows 0 and
// 3, marker 0 stands for row 0 and marker 1 for row 3. Once all are used, further rows get none.
// markerRows_ keeps the way back from a marker to its row, with -1 for an unused one.
void TFamilyPicture::PlaceChildMarkers(const std::vector<bool>& rowHasChildren) {
    // The calls on scrolling and showing pass this very member, so it may be assigned to itself,
    // which a vector allows.
    rowHasChildren_ = rowHasChildren;
    for (QToolButton* marker : childmarkers) marker->hide();
    markerRows_.fill(-1);
    int used = 0;
    const QRect visible = listc->viewport()->rect();
    for (int row = 0; row < listc->count() && used < kChildMarkers; ++row) {
        const QRect line = listc->visualItemRect(listc->item(row));
        // The size is tested before the entry is read; rows beyond the end of the vector count as
        // having no children.
        if (!visible.intersects(line) || row >= static_cast<int>(rowHasChildren.size()) || !rowHasChildren[row])
            continue;
        // Item places are relative to the viewport and must be mapped to the picture. Only the
        // height is used, as the markers share one column left of the list.
        const QPoint centre = listc->viewport()->mapTo(this, line.center());
        childmarkers[used]->move(listc->x() - kMarker - 2, centre.y() - kMarker / 2);
        childmarkers[used]->show();
        markerRows_[used++] = row;
    }
}

void TFamilyPicture::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PlaceChildMarkers(rowHasChildren_);
}

void TFamilyPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    auto pen = [&](int slot) { painter.setPen(QPen(slot == highlight_ ? Qt::red : Qt::black, slot == highlight_ ? 2 : 1)); };
    const int middle = kPersonBox.center().x();

    pen(kFatherSlot);
    painter.drawLine(kFatherBox.center().x(), kFatherBox.bottom(), kFatherBox.center().x(), kParentsBar);
    painter.drawLine(kFatherBox.center().x(), kParentsBar, middle, kParentsBar);
    pen(kMotherSlot);
    painter.drawLine(kMotherBox.center().x(), kMotherBox.bottom(), kMotherBox.center().x(), kParentsBar);
    painter.drawLine(kMotherBox.center().x(), kParentsBar, middle, kParentsBar);
    // The last piece down to the person belongs to both parents, so it turns red for either, which
    // the helper for a single slot cannot express.
    painter.setPen(QPen(highlight_ == kFatherSlot || highlight_ == kMotherSlot ? Qt::red : Qt::black,
                        highlight_ == kFatherSlot || highlight_ == kMotherSlot ? 2 : 1));
    painter.drawLine(middle, kParentsBar, middle, kPersonBox.top());

    // The marriage sign between the person and the spouses.
    pen(kSpouseSlot);
    // The sign begins clear of the person's two buttons, at 454 + 40 + 10 = 504, and ends at the
    // spouse list at 560.
    const int signLeft = kPersonBox.right() + 2 * kButton + 10, signRight = kSpouseList.left();
    const int signY = kPersonBox.center().y();
    painter.drawLine(signLeft, signY - 3, signRight, signY - 3);
    painter.drawLine(signLeft, signY + 3, signRight, signY + 3);

    pen(kChildSlot);
    // The children's line leaves the middle of the sign, (504 + 560) / 2 = 532, and starts at the
    // lower of its two strokes.
    const int descent = (signLeft + signRight) / 2, childrenX = kChildList.center().x();
    painter.drawLine(descent, signY + 3, descent, kChildrenBar);
    painter.drawLine(descent, kChildrenBar, childrenX, kChildrenBar);
    painter.drawLine(childrenX, kChildrenBar, childrenX, kChildList.top());

    pen(kPersonSlot);
    painter.setBrush(Qt::NoBrush);
    // An outline is drawn one pixel beyond the rectangle's right and bottom edges, so 2 there and
    // 3 on the other sides leave the same gap all round.
    painter.drawRect(kPersonBox.adjusted(-3, -3, 2, 2));
}

}  // namespace kinreed
