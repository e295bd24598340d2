#pragma once
// The catalogue as a list or as a mosaic of small pictures: add, edit and delete
// pictures there and choose one.
#include <QDialog>

class QAbstractItemView;
class QPushButton;

namespace xpict {

class PictureBrowserDialog : public QDialog {
public:
    enum class View { List, Mosaic };

    // `picturesOnly` leaves documents out.
    PictureBrowserDialog(QWidget* owner, View view, bool picturesOnly);

    // The picture chosen when the window was accepted; 0 before.
    int ChosenNumber() const { return chosen_; }

private:
    void Fill(int selected);
    int CurrentNumber() const;
    void UpdateButtons();
    void AddNew();
    void EditCurrent();
    void DeleteCurrent();
    void Choose();

    View view_;
    bool picturesOnly_;
    int chosen_ = 0;
    QAbstractItemView* pictures_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* choose_ = nullptr;
};

// Shows the browser; the chosen number, 0 when the user closes it without choosing.
int ChoosePictureByDialog(QWidget* owner, PictureBrowserDialog::View view, bool picturesOnly);

}  // namespace xpict
