#pragma once
// The pictures page of the person editor: the person's references to pictures and
// documents as the picture library describes them, a preview of the selected one, and
// the buttons that add, show, edit, remove and reorder them. Every change goes into
// the record at once.
#include <QWidget>
#include <functional>

#include "app/langcontrols.h"

class QTableWidget;
class QToolButton;

namespace kinreed {

class Database;
class PictureBox;
class tperson;

class TPersonRefsPage : public QWidget {
public:
    // `changed` is called after the references changed.
    TPersonRefsPage(Database& db, std::function<void()> changed, QWidget* parent = nullptr);

    // The person whose references the page shows; none empties it.
    void SetPerson(tperson* person);
    // One row per reference; the preview goes blank.
    void Rebuild();
    // Buttons that need a reference are enabled only with one listed.
    void UpdateEnabling();

    QTableWidget* reflist;
    PictureBox* preview;
    TLangButton* refnew;
    TLangButton* refshow;
    TLangButton* refedit;
    TLangButton* refdelete;
    QToolButton* refmoveup;
    QToolButton* refmovedown;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RowClicked(int row);
    // The selected row's reference when the library knows it; else a beep and 0.
    int32_t RealReference();
    void NewReference();
    void ShowReference();
    void EditReference();
    void DeleteReference();
    void MoveReference(bool up);
    void SelectRow(int row);

    Database& db_;
    std::function<void()> changed_;
    tperson* person_ = nullptr;
};

}  // namespace kinreed
