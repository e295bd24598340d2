#pragma once
// The form designer: a page-sized grid on which objects from four source lists are dropped,
// moved, resized, copied, edited and deleted with the mouse; a font toolbar for new objects;
// new, open, save, save as, the form header, a test person and a test print.
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/langcontrols.h"
#include "designer/formdesigner.h"
#include "designer/formfontbar.h"

class QListWidget;
class QMenu;
class QPrinter;
class QScrollArea;

namespace kinreed {

class Database;
class FormDragPanel;
class FormPageWidget;
class PicturePage;

class Tdesigner_f : public QDialog {
public:
    // Drag sources: the four lists, the page, a resize corner.
    enum DragSource { kNoDrag = 0, kFromPage = 5, kResize = 99 };

    Tdesigner_f(QWidget* owner, Database& db);
    ~Tdesigner_f() override;

    FormDesigner& Designer() { return *designer_; }

    // The drag gestures, in global screen points; the lists and the page call them.
    void BeginListDrag(int source, int row, const QPoint& global);
    void BeginPageDrag(const QPoint& local, bool copy);
    void DragMove(const QPoint& global);
    void EndDrag(const QPoint& global);

    void NewForm();
    void OpenForm();
    // Save under the current name, or ask for one first; false when nothing was saved.
    bool Save();
    bool SaveAs();
    void FormHeaderDialog();
    void ChooseTestPerson();
    void TestPrint();
    // Repaints the page after a change of the form.
    void FormChanged();

    // Asks for a form file's name; the save dialog unless a test replaces it.
    std::function<std::optional<std::string>()> askFileName;
    int32_t testPerson = 0;

    TLangButton* slutbut;
    TLangButton* helpbut;
    TLangButton* newbut;
    TLangButton* openbut;
    TLangButton* savebut;
    TLangButton* saveasbut;
    TLangButton* setupbut;
    TLangButton* pslctbut;
    TLangButton* testbut;
    FormFontBar* fontbar;
    QListWidget* txtlist;
    QListWidget* perlist;
    QListWidget* famlist;
    QListWidget* elelist;
    QScrollArea* sbox = nullptr;
    FormPageWidget* pbox;
    FormDragPanel* dragpanel;
    QMenu* popup1;
    QMenu* popup2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BuildLists(QWidget* host);
    void FillList(QListWidget* list, FormSource source);
    void buttonclick(int tag);
    void PagePress(QMouseEvent* event);
    void PageDoubleClick(QMouseEvent* event);
    void PopupCommand(int tag);
    // Geometry of the page from the printer and the paint box's width.
    void Relayout();
    // The save question; false when the user cancels.
    bool SaveQuestion();
    // Keeps the window's place and the toolbar's choices, then asks the save question.
    bool ConfirmClose();
    void ShowCaption();
    QPoint PagePoint(const QPoint& global) const;
    bool OverPage(const QPoint& global) const;

    Database& db_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PicturePage> measurePage_;
    Canvas* measure_ = nullptr;
    std::unique_ptr<FormDesigner> designer_;
    // The drag in progress.
    int dragSource_ = kNoDrag;
    std::unique_ptr<tmotherobject> newObject_;
    tmotherobject* dragged_ = nullptr;
    bool dragCopy_ = false;
    bool dragShown_ = false;
    QPoint pressPoint_;
    bool ignoreNextPress_ = false;
    bool closing_ = false;
};

void RegisterFormDesignerWindow();

}  // namespace kinreed
