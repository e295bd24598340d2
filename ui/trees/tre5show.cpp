/*
 * Shows a person's family tree in a dialog that can be scrolled, zoomed, searched and edited. Data
 * runs in one direction: BuildTree fills the shared TreeState from the database, LayOut places its
 * nodes by text measured in treeFont_, viewport_ maps them to the paint area, and PaintArea draws
 * them. Input comes through eventFilter, the tool buttons and the bars, and mostly ends in a
 * change to viewport_ and a repaint. The root and the focus person are kept as numbers and looked
 * up again at each use, because child windows may edit or delete persons. After such a window the
 * tree is built anew before anything else uses it.
 */
#include "trees/tre5show.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <QTimer>

#include "app/helpviewer.h"
#include "app/langcontrols.h"
#include "app/langtext.h"
#include "app/paintercanvas.h"
#include "app/profile.h"
#include "app/profilefont.h"
#include "app/qtext.h"
#include "app/userinterface.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/personops.h"
#include "entry/persslctall.h"
#include "entry/personedit.h"
#include "entry/pickerlist.h"
#include "entry/picturedrawing.h"
#include "entry/picturelibrary.h"
#include "trees/boxstyle.h"
#include "trees/buildtree.h"
#include "trees/directionbox.h"
#include "trees/screendrawing.h"
#include "trees/screenlayout.h"
#include "trees/treecaption.h"
#include "trees/treelayouterror.h"
#include "trees/treelimits.h"
#include "trees/treepicture.h"
#include "trees/treepicturenumber.h"
#include "trees/treepresets.h"
#include "trees/treestate.h"
#include "trees/treestatusline.h"

namespace kinreed {

namespace {

// A tag picks the button's face in TLangSpeedButton and its action in ButtonClick, so a new button
// needs its tag here, in the constructor's list and in the switch.
enum ButtonTag { kCloseTag = 460, kHelpTag = 85, kFatherTag = 186, kMotherTag = 187, kChildrenTag = 188,
                 kFindTag = 189, kEditTag = 190 };
constexpr int kWholeTreeText = 1697, kActualSizeText = 1698, kErrorCaption = 48;
constexpr int kHelpContext = 14;
constexpr int kWindowSlot = 4;
constexpr int kTreeFontDefaultPoints = 8;
constexpr int kTileSize = 80;
constexpr int kScreenColourFlag = 1, kBackgroundPictureNumber = 12;
constexpr int kSmallestZoom = 5, kLargestZoom = 95;
constexpr int kHourglassPreset = 3, kCommonAncestorPreset = 22;

QPoint At(const QMouseEvent* event) { return event->position().toPoint(); }

TreePoint AsTreePoint(const QPoint& p) { return {p.x(), p.y()}; }

// CanvasRect's right and bottom lie just outside the rectangle, while QRect's corner points both
// belong to it. Left 10 and right 30 become columns 10 to 29, so the width stays 20.
QRect AsQRect(const CanvasRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// The stored zoom may lie outside the slider's range: 0 gives 5 and 120 gives 95.
int ProfileZoom() { return std::clamp(Profile().TreeZoom(), kSmallestZoom, kLargestZoom); }

// Layout measures text on an image with the paint area's resolution, so that the boxes
// fit the text the window then draws.
QImage MeasuringImage(const QWidget* area) {
    // One pixel is enough, since the image only lends its resolution to the font metrics and
    // nothing drawn on it is kept.
    QImage image(1, 1, QImage::Format_RGB32);
    constexpr double kInchesPerMetre = 39.37;
    // QImage takes its resolution in dots per metre: 96 dpi times 39.37 is 3779.52, rounded to
    // 3780.
    image.setDotsPerMeterX(static_cast<int>(std::lround(area->logicalDpiX() * kInchesPerMetre)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(area->logicalDpiY() * kInchesPerMetre)));
    return image;
}

QToolButton* ViewButton(int text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(LangQ(text));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// The slider, the view buttons and the direction box take Panel1 as their parent, so the class
// must declare Panel1 before them. The body first creates the controls, then sets their values,
// then connects them, and builds the tree last, when the font and the parameter record are ready.
Ttre5show_f::Ttre5show_f(QWidget* owner, Database& db, TreeState& tree, tperson& root)
    : QDialog(owner),
      Panel1(new QWidget(this)),
      Panel2(new QLabel(this)),
      pbox(new QWidget(this)),
      scr_h(new QScrollBar(Qt::Horizontal, this)),
      scr_v(new QScrollBar(Qt::Vertical, this)),
      zoombar(new QSlider(Qt::Horizontal, Panel1)),
      treebut(ViewButton(kWholeTreeText, Panel1)),
      leavebut(ViewButton(kActualSizeText, Panel1)),
      dirx(new DirectionBox(Panel1)),
      db_(db),
      tree_(tree),
      rootNumber_(root.ID()),
      viewport_(tree) {
    auto* tools = new QHBoxLayout(Panel1);
    tools->setContentsMargins(4, 2, 4, 2);
    for (int tag : {kCloseTag, kHelpTag, kFatherTag, kMotherTag, kChildrenTag, kFindTag, kEditTag}) {
        auto* button = new TLangSpeedButton(tag, Panel1);
        connect(button, &QToolButton::clicked, this, [this, tag] { ButtonClick(tag); });
        tools->addWidget(button);
    }
    tools->addStretch(1);
    zoombar->setRange(kSmallestZoom, kLargestZoom);
    zoombar->setTickInterval(10);
    zoombar->setTickPosition(QSlider::TicksBelow);
    zoombar->setFixedWidth(120);
    tools->addWidget(treebut);
    tools->addWidget(zoombar);
    tools->addWidget(leavebut);
    tools->addWidget(dirx);

    // Both bars count from 0 to 100 whatever the tree's size; viewport_ converts between these
    // positions and its origin. PreviewKey clamps to the same range.
    for (QScrollBar* bar : {scr_h, scr_v}) bar->setRange(0, 100);
    // PaintArea covers the whole area with colour or tiles before anything else, so Qt need not
    // erase it first.
    pbox->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held, and the status line could
    // not follow the mouse.
    pbox->setMouseTracking(true);
    pbox->setFocusPolicy(Qt::NoFocus);
    pbox->installEventFilter(this);
    Panel2->setTextFormat(Qt::PlainText);
    // The ignored width keeps a long status text from forcing the window wider.
    Panel2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Panel2->setContentsMargins(4, 2, 4, 2);

    auto* view = new QGridLayout;
    view->setSpacing(0);
    view->addWidget(pbox, 0, 0);
    view->addWidget(scr_v, 0, 1);
    view->addWidget(scr_h, 1, 0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel1);
    column->addLayout(view, 1);
    column->addWidget(Panel2);
    // The window looks at every key first: the cursor keys always scroll the tree.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    // These values are set before the signals are connected below, so filling in the controls
    // neither writes to the profile nor changes the zoom mode.
    treeFont_ = ScreenFontSpec(Profile().Font(4), pbox->logicalDpiY(), kTreeFontDefaultPoints);
    zoombar->setValue(ProfileZoom());
    resize(900, 640);
    RestoreWindowBounds(this, kWindowSlot);
    dirx->SetDirection(tree_.Parm.Direction);
    // The record must be filled before LoadBackground, which takes the background colour from it,
    // and before the layout.
    tree_.Parm.BoxStyle = Profile().TreeArray(1);
    tree_.Parm.OutputMode = 0;
    tree_.Parm.ScaleUnit = 1;
    LoadBackground();

    // The bars also report values set by ScrollBarsFromOrigin, so a move made by code passes
    // through here too when it changes a bar's position.
    connect(scr_h, &QScrollBar::valueChanged, this, [this](int position) {
        viewport_.ScrollHorizontally(position);
        pbox->update();
    });
    connect(scr_v, &QScrollBar::valueChanged, this, [this](int position) {
        viewport_.ScrollVertically(position);
        pbox->update();
    });
    connect(zoombar, &QSlider::valueChanged, this, [this](int value) {
        // The profile is written first because SetZoomMode reads the zoom back from it. Moving the
        // slider to 40 stores 40, and mode 2 then shows the tree at 40.
        Profile().SetTreeZoom(value);
        SetZoomMode(2);
    });
    connect(treebut, &QToolButton::clicked, this, [this] { SetZoomMode(3); });
    connect(leavebut, &QToolButton::clicked, this, [this] { SetZoomMode(1); });
    // A new direction moves the nodes but keeps the same persons, so the tree is laid out again
    // without being rebuilt. Before the first layout only the direction is noted. A failed layout
    // has already been reported and has freed the tree, so the window closes.
    dirx->OnChange = [this](int32_t direction) {
        tree_.Parm.Direction = direction;
        if (!layoutDone_) return;
        if (!LayOut()) {
            reject();
            return;
        }
        ResizeView();
        if (tperson* focus = FocusPerson(); focus && focus->TreeNode) Focus(*focus);
        pbox->update();
    };
    SetHelpContext(this, kHelpContext);

    // On failure Built() stays false and the opener does not run the dialog. The view is not
    // centred here, as the paint area gets its real size later; the first successful ResizeView
    // does that.
    built_ = BuildAndLayOut();
    if (built_) setWindowTitle(ToQ(TreeCaption(tree_.Parm.Title, tree_.PersonCount)));
}

// The tree state belongs to the caller and outlives the window, so its nodes are released here.
Ttre5show_f::~Ttre5show_f() { tree_.FreeTree(); }

// QDialog's accept() and reject() both end here, so the bounds are saved whichever of them closes
// the window.
void Ttre5show_f::done(int result) {
    SaveWindowBounds(this, kWindowSlot);
    QDialog::done(result);
}

// The plain colour is set in either case. The tile stays null when the option flag asks for colour
// alone or the picture can't be drawn, and PaintArea then falls back to the colour. Filling the
// tile first lets the colour show where the picture leaves pixels uncovered.
void Ttre5show_f::LoadBackground() {
    background_ = QColor::fromRgb(PaletteRgb(BoxStyleValue(tree_.Parm, kBackgroundColour)));
    if (Profile().OptionFlag(kScreenColourFlag)) return;
    QPixmap tile(kTileSize, kTileSize);
    tile.fill(background_);
    QPainter painter(&tile);
    if (DrawPicture(painter, Profile().SettingNumber(kBackgroundPictureNumber), QRect(0, 0, kTileSize, kTileSize)))
        tile_ = tile;
}

// The tree is dropped and layoutDone_ cleared before the message appears, so a repaint while it is
// open draws just the background.
void Ttre5show_f::ReportTreeError(const std::exception& error) {
    tree_.FreeTree();
    layoutDone_ = false;
    UI().ShowMessage(LangText(kErrorCaption), error.what());
}

// Returns false without a message when the root is gone or no longer in use; limits hit while
// building or laying out are reported first. A missing root leaves the old tree in place, which is
// why Rebuild frees it itself.
bool Ttre5show_f::BuildAndLayOut() {
    tperson* root = db_.Person(rootNumber_);
    if (!root || !root->InUse()) return false;
    try {
        BuildTree(tree_, db_, *root, tree_.Parm.Kind, tree_.Parm.Generations);
    } catch (const TreeLimitError& error) {
        ReportTreeError(error);
        return false;
    }
    return LayOut();
}

// Places the nodes of the tree already built. Measuring uses the same treeFont_ as
// PaintTreeOnScreen, otherwise text would not fit its boxes. The image, painter and canvas are
// declared in this order because each one uses the one before and must be destroyed ahead of it.
bool Ttre5show_f::LayOut() {
    UI().SetBusyCursor(true);
    bool done = false;
    try {
        QImage image = MeasuringImage(pbox);
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        canvas.SetFont(treeFont_);
        LayoutTreeOnScreen(tree_, db_, canvas, KeywordPictureTest(db_, PictureCategory));
        layoutDone_ = done = true;
    } catch (const TreeLimitError& error) {
        ReportTreeError(error);
    } catch (const TreeLayoutError& error) {
        ReportTreeError(error);
    }
    UI().SetBusyCursor(false);
    return done;
}

// Building replaces the nodes, so the focus is carried over by number. If that person has left the
// tree, the focus goes to the root, which exists because BuildAndLayOut has just succeeded. On
// failure the window is closed and false returned. FreeTree may run twice in a row here and again
// in the destructor, so it must allow repeated calls.
bool Ttre5show_f::Rebuild() {
    const int32_t focused = focusNumber_;
    focusNumber_ = 0;
    if (!BuildAndLayOut()) {
        tree_.FreeTree();  // nothing of the old tree may be drawn once its root is gone
        layoutDone_ = false;
        reject();
        return false;
    }
    setWindowTitle(ToQ(TreeCaption(tree_.Parm.Title, tree_.PersonCount)));
    ResizeView();
    tperson* again = db_.Person(focused);
    Focus(again && again->InUse() && again->TreeNode ? *again : *db_.Person(rootNumber_));
    return true;
}

// Runs a window that may change the database, then rebuilds whether or not it did. Person and node
// pointers taken before the call must not be used after it. False means this window is closing.
template <class Run>
bool Ttre5show_f::RunChildWindow(Run run) {
    run();
    return Rebuild();
}

void Ttre5show_f::ResizeView() {
    if (!layoutDone_ || !viewport_.Resize(pbox->width(), pbox->height(), ProfileZoom())) return;
    const ScrollSteps across = viewport_.HorizontalSteps(), down = viewport_.VerticalSteps();
    scr_h->setPageStep(across.large);
    scr_h->setSingleStep(across.small);
    scr_v->setPageStep(down.large);
    scr_v->setSingleStep(down.small);
    // Centring needs the size of the view, so the first focus on the root waits for the first
    // resize that succeeds.
    if (firstResize_) {
        firstResize_ = false;
        if (tperson* root = db_.Person(rootNumber_)) Focus(*root);
    }
}

// Returns null when the focus person has been deleted or is no longer in use, so callers must test
// the result.
tperson* Ttre5show_f::FocusPerson() const {
    tperson* person = db_.Person(focusNumber_);
    return person && person->InUse() ? person : nullptr;
}

// A person without a node has no place to centre on, and the old focus then stays. The viewport
// moves first, because the bars take their positions from it.
void Ttre5show_f::Focus(tperson& person) {
    if (!person.TreeNode) return;
    focusNumber_ = person.ID();
    viewport_.CentreOn(*person.TreeNode);
    ScrollBarsFromOrigin();
    pbox->update();
    ShowStatus(person);
}

void Ttre5show_f::ScrollBarsFromOrigin() {
    scr_h->setValue(viewport_.HorizontalPosition());
    scr_v->setValue(viewport_.VerticalPosition());
}

void Ttre5show_f::ShowStatus(const tperson& person) { Panel2->setText(ToQ(TreeStatusLine(db_, person))); }

tperson* Ttre5show_f::HitTest(const QPoint& at) const {
    const ttre5pos* node = viewport_.HitTest(at.x(), at.y());
    return node ? tree_.LivePerson(*node) : nullptr;
}

// Mode 1 is actual size, 2 the slider's zoom, and 3 the whole tree with the overview rectangle. A
// drag of that rectangle is dropped, since its position belongs to the view being left.
void Ttre5show_f::SetZoomMode(int mode) {
    dragging_ = false;
    draggedOverview_.reset();
    viewport_.SetZoomMode(mode, ProfileZoom());
    pbox->update();
}

void Ttre5show_f::PaintArea() {
    QPainter painter(pbox);
    if (tile_.isNull())
        painter.fillRect(pbox->rect(), background_);
    else
        painter.drawTiledPixmap(pbox->rect(), tile_);
    if (!layoutDone_ || viewport_.View().clientWidth == 0) return;
    if (!tree_.Intact()) {
        // Something changed the database behind the window's back: build before drawing.
        QTimer::singleShot(0, this, [this] {
            // Rebuilding can show a message or close the window, so it waits until painting is
            // over. Several paints may have queued this call; the second test lets the later ones
            // do nothing once the first has rebuilt the tree or given it up.
            if (layoutDone_ && !tree_.Intact()) Rebuild();
        });
        return;
    }
    PainterCanvas canvas(painter);
    PaintTreeOnScreen(tree_, db_, canvas, viewport_.View(), treeFont_, KeywordPictureLookup(db_, PictureCategory));
    if (viewport_.ZoomMode() != 3) return;
    // The overview rectangle inverts what it crosses, so it shows on every background.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // The pen must stay white: XOR with all colour bits set turns black to white and white to
    // black, while a black pen would change nothing.
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // During a drag the rectangle follows the mouse, although the viewport's origin has not moved
    // yet.
    painter.drawRect(AsQRect(draggedOverview_.value_or(viewport_.OverviewRect())));
}

void Ttre5show_f::ButtonClick(int tag) {
    switch (tag) {
        case kCloseTag: reject(); break;
        case kHelpTag: ShowHelpTopic(kHelpContext); break;
        case kFatherTag:
            if (tperson* focus = FocusPerson()) FocusIfInTree(FatherOf(db_, *focus));
            break;
        case kMotherTag:
            if (tperson* focus = FocusPerson()) FocusIfInTree(MotherOf(db_, *focus));
            break;
        case kChildrenTag:
            // Without children the picker is not opened, so it never starts with an empty list.
            if (tperson* focus = FocusPerson(); focus && ChildCountOf(db_, *focus) > 0) PickAndFocus(kPickVisitedChildren);
            break;
        case kFindTag: PickAndFocus(kPickVisited); break;
        case kEditTag: EditFocusPerson(); break;
        default: break;
    }
}

// Accepts null, as a parent may be unknown. A known parent may still lie outside the tree shown,
// and the focus then stays where it is.
void Ttre5show_f::FocusIfInTree(tperson* person) {
    if (person && person->InTree && person->TreeNode) Focus(*person);
}

// The picker's grid can edit and delete persons too.
void Ttre5show_f::PickAndFocus(int pickerKind) {
    // The choice is kept as a number because the rebuild follows before it is used. The person is
    // looked up afterwards, when the nodes are new, and not at all if the window is closing.
    int32_t chosen = 0;
    const bool open = RunChildWindow([&] {
        Tpersslctall picker(this, db_, pickerKind, focusNumber_);
        picker.exec();
        chosen = picker.Result();
    });
    if (open) FocusIfInTree(db_.Person(chosen));
}

void Ttre5show_f::EditFocusPerson() {
    if (!FocusPerson()) return;
    RunChildWindow([this] {
        // OpenWindow is given no person, so the focus person is passed on as the database's
        // current one. RegisterTreeWindow restores the caller's person later.
        db_.CurrentPerson = focusNumber_;
        OpenWindow(QStringLiteral("Tpersonedit"), this, kCompactEditor);
    });
}

void Ttre5show_f::MousePressed(const QPoint& at, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    press_ = at;
    pbox->setCursor(Qt::SizeAllCursor);
    if (viewport_.ZoomMode() != 3) return;
    const QRect overview = AsQRect(viewport_.OverviewRect());
    if (!overview.contains(at)) return;
    dragging_ = true;
    // Remembering where the rectangle was gripped keeps it from jumping to the mouse. With its
    // corner at 100,50 and a press at 120,60 the grip is 20,10; moving to 150,90 then asks for the
    // corner at 130,80.
    grab_ = at - overview.topLeft();
}

void Ttre5show_f::MouseMoved(const QPoint& at) {
    if (dragging_ && viewport_.ZoomMode() == 3) {
        draggedOverview_ = viewport_.OverviewMovedTo(AsTreePoint(at - grab_));
        pbox->update();
        return;
    }
    // Hovering changes the status line but not the focus; over empty space the last text stays.
    if (const tperson* person = HitTest(at)) ShowStatus(*person);
}

// The right button switches the whole-tree view on or off. For the left button, an overview drag
// is settled first, then a click focuses the person hit, and anything else scrolls the tree by the
// distance dragged.
void Ttre5show_f::MouseReleased(const QPoint& at, Qt::MouseButton button) {
    pbox->unsetCursor();
    if (button == Qt::RightButton) {
        dragging_ = false;
        draggedOverview_.reset();
        viewport_.ToggleWholeTree(ProfileZoom());
        pbox->update();
        return;
    }
    if (button != Qt::LeftButton) return;
    if (dragging_) {
        dragging_ = false;
        // If the mouse never moved after the press there is no dragged position, and the origin
        // stays as it was.
        if (draggedOverview_) viewport_.OriginFromOverview(*draggedOverview_);
        draggedOverview_.reset();
        ScrollBarsFromOrigin();
        pbox->update();
        return;
    }
    if (IsClick(AsTreePoint(press_), AsTreePoint(at))) {
        if (tperson* person = HitTest(at)) Focus(*person);
        return;
    }
    // Press minus release: from 200,100 to 150,130 gives 50,-30, so dragging to the left counts as
    // positive across.
    const QPoint moved = press_ - at;
    viewport_.DragBy(moved.x(), moved.y());
    ScrollBarsFromOrigin();
    pbox->update();
}

bool Ttre5show_f::PreviewKey(int key) {
    QScrollBar* bar = nullptr;
    int direction = 0;
    switch (key) {
        case Qt::Key_Left: bar = scr_h; direction = -1; break;
        case Qt::Key_Right: bar = scr_h; direction = 1; break;
        case Qt::Key_Up: bar = scr_v; direction = -1; break;
        case Qt::Key_Down: bar = scr_v; direction = 1; break;
        default: return false;
    }
    // The step stops at the ends: from 98 a step of 5 to the right gives 100.
    bar->setValue(std::clamp(bar->value() + direction * bar->singleStep(), 0, 100));
    Panel1->setFocus();
    return true;
}

// Key presses are taken from the window's child widgets, the other events from the paint area
// alone. True ends the handling of an event, as for painting, which is done here instead of in the
// widget. Resizing returns false so that the widget still handles it itself, and keys other than
// the cursor keys go on to their widget.
bool Ttre5show_f::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return PreviewKey(static_cast<QKeyEvent*>(event)->key());
    if (watched != pbox) return false;
    switch (event->type()) {
        case QEvent::Paint: PaintArea(); return true;
        case QEvent::Resize: ResizeView(); return false;
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            MousePressed(At(mouse), mouse->button());
            return true;
        }
        case QEvent::MouseMove: MouseMoved(At(static_cast<QMouseEvent*>(event))); return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            MouseReleased(At(mouse), mouse->button());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The first click of the pair has already focused the person under the mouse, so the
            // focus person is the one to edit.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) EditFocusPerson();
            return true;
        default: return false;
    }
}

void RegisterTreeWindow() {
    // The argument names who opens the tree: the person editor (3), the common ancestors
    // (22), or the tree settings (0), which have set the parameter record themselves.
    RegisterWindow(QStringLiteral("Ttre5show_f"), [](QWidget* owner, int preset) {
        Database& db = DB();
        tperson* root = db.Person(db.CurrentPerson);
        // Without a current person in use there is no root, and no window opens.
        if (!root || !root->InUse()) return;
        TreeState& tree = CurrentTree();
        // The presets must be in the record before the window is constructed, because the
        // constructor builds the tree from it.
        if (preset == kHourglassPreset) PresetEditorTree(tree.Parm, Profile());
        if (preset == kCommonAncestorPreset) PresetCommonAncestorTree(tree.Parm, Profile());
        // Persons edited from the tree become current; the caller gets its own person back.
        const int32_t caller = db.CurrentPerson;
        {
            // The inner block destroys the window, and with it frees the shared tree, before the
            // current person is put back.
            Ttre5show_f window(owner, db, tree, *root);
            if (window.Built()) window.exec();
        }
        db.CurrentPerson = caller;
    });
}

}  // namespace kinreed
