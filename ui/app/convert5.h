#pragma once
// The conversion of a database of an older version that kept its pictures inside
// the file. OK converts the records and moves each picture it can read into the
// picture library; Stop ends the program without saving. Only these two buttons close it.
#include <QDialog>
#include <cstdint>
#include <string>

#include "app/langcontrols.h"
#include "app/userinterface.h"

class QImage;

namespace kinreed {

class Tconvert5_f : public QDialog {
public:
    enum Result { Stopped = QDialog::Rejected, Converted = QDialog::Accepted };

    Tconvert5_f(QWidget* parent, const std::string& oldName, const std::string& newName, OldDatabaseConversion convert);

    QLabel* oldname;
    QLabel* newname;
    QLabel* picture;  // the picture being moved
    TLangButton* okbut;
    TLangButton* stopbut;

    void okbutClick();
    void stopbutClick();

    // One picture into the library: its new number, 0 when it is no bitmap or cannot be read or added.
    int32_t AddToLibrary(const PictureToConvert& wanted);

protected:
    // Escape and the window's close button must not slip past both buttons.
    void reject() override {}

private:
    void ShowPicture(const QImage& image);

    OldDatabaseConversion convert_;
};

}  // namespace kinreed
