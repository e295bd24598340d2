#pragma once
// The tree window: builds the tree of the current tree settings from a root person,
// lays it out and shows it at actual size, zoomed or whole, with scrolling, a
// movable overview rectangle, a direction picker and moves between relatives.
#include <QDialog>
#include <QPixmap>
#include <exception>
#include <optional>

#include "app/canvas.h"
#include "trees/treeviewport.h"

class QLabel;
class QScrollBar;
class QSlider;
class QToolButton;

namespace kinreed {

class Database;
class DirectionBox;
class TLangSpeedButton;
class TreeState;
class tperson;

class Ttre5show_f : public QDialog {
public:
    // Builds and lays out the tree from `root` by the kind, generations and options in the
    // tree's parameter record. When a limit stops that, the user has been told and Built()
    // is false: the window is not to be shown.
    Ttre5show_f(QWidget* owner, Database& db, TreeState& tree, tperson& root);
    ~Ttre5show_f() override;

    bool Built() const { return built_; }

    QWidget* Panel1;  // tool bar
    QLabel* Panel2;   // status line
    QWidget* pbox;    // paint area
    QScrollBar* scr_h;
    QScrollBar* scr_v;
    QSlider* zoombar;
    QToolButton* treebut;
    QToolButton* leavebut;
    DirectionBox* dirx;

    // Makes the person the focus and centres the view on its box.
    void Focus(tperson& person);
    tperson* FocusPerson() const;
    // The person whose box is under a point of the paint area.
    tperson* HitTest(const QPoint& at) const;
    const TreeViewport& Viewport() const { return viewport_; }
    // Toolbar buttons by their Tags.
    void ButtonClick(int tag);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool BuildAndLayOut();
    // False, after telling the user and freeing the tree, when a limit stops the layout.
    bool LayOut();
    // After anything that may have changed the database: the tree is built again, or the
    // window closes when its root is gone or the tree no longer fits. False when closed.
    bool Rebuild();
    // Runs a window that can reach the database (editor, picker), then rebuilds the tree.
    template <class Run>
    bool RunChildWindow(Run run);
    void ReportTreeError(const std::exception& error);
    void ResizeView();
    void SetZoomMode(int mode);
    void ScrollBarsFromOrigin();
    void PaintArea();
    void MousePressed(const QPoint& at, Qt::MouseButton button);
    void MouseMoved(const QPoint& at);
    void MouseReleased(const QPoint& at, Qt::MouseButton button);
    bool PreviewKey(int key);
    void ShowStatus(const tperson& person);
    void FocusIfInTree(tperson* person);
    void PickAndFocus(int pickerKind);
    void EditFocusPerson();
    void LoadBackground();

    Database& db_;
    TreeState& tree_;
    // Persons by record number: a person deleted meanwhile leaves no dangling reference.
    int32_t rootNumber_;
    TreeViewport viewport_;
    CanvasFontSpec treeFont_;
    int32_t focusNumber_ = 0;
    QPoint press_;
    bool dragging_ = false;
    QPoint grab_;  // where in the overview rectangle it was taken
    std::optional<CanvasRect> draggedOverview_;
    bool built_ = false;
    bool layoutDone_ = false;
    bool firstResize_ = true;
    QColor background_;
    QPixmap tile_;
};

void RegisterTreeWindow();

}  // namespace kinreed
