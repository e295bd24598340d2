#pragma once
// The pictures page of the person editor and of the family editor: the record's
// references to pictures and documents as the picture library describes them, a preview
// of the selected one, and the buttons that add, show, edit, remove and reorder them.
// Every change goes into the record at once.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/langcontrols.h"

class QTableWidget;
class QToolButton;

namespace kinreed {

class Database;
class PictureBox;
class tfamily;
class tperson;

class TPersonRefsPage : public QWidget {
public:
    // `changed` is called after the references changed.
    TPersonRefsPage(Database& db, std::function<void()> changed, QWidget* parent = nullptr);

    // The person or the family whose references the page shows; none empties it.
    void SetPerson(tperson* person);
    void SetFamily(tfamily* family);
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
    const std::vector<int32_t>& Refs() const;
    // Marks the shown record changed: a person is dated today.
    void Touch();

    Database& db_;
    std::function<void()> changed_;
    tperson* person_ = nullptr;
    tfamily* family_ = nullptr;
};

}  // namespace kinreed
