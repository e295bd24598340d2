#pragma once
// The window for a new picture (a file and its details) and for editing the
// description, category and year of a catalogued one.
#include <QDialog>

#include "pictureentry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace xpict {

class PictureDetailsDialog : public QDialog {
public:
    // A new picture: the user chooses its file.
    explicit PictureDetailsDialog(QWidget* owner);
    // Editing a catalogued picture.
    PictureDetailsDialog(QWidget* owner, const PictureEntry& entry, const QImage& picture);

    QString FileName() const;
    // The entry given (or an empty one) with the details typed in.
    PictureEntry Details() const;

private:
    void Build(bool withFile);
    void ShowPreview(const QImage& picture);
    void FileChanged();
    void Browse();
    void UpdateOk();

    PictureEntry entry_;
    QLineEdit* file_ = nullptr;
    QLabel* preview_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLineEdit* category_ = nullptr;
    QSpinBox* year_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Shows the new-picture window and adds the chosen file; the new number, 0 when
// the user cancels or the file cannot be added.
int AddPictureByDialog(QWidget* owner);
// Shows the edit window of a catalogued picture; true when the details changed.
bool EditPictureByDialog(QWidget* owner, int number);

}  // namespace xpict
