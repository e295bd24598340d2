#pragma once
// What the GEDCOM export and import windows share: caption and help topic, the tag
// mapping boxes kept in the settings however the window closes, and one layout: a column
// of choices above the mapping, a wide part beside it and a row of buttons ending in
// help and exit.
#include <QDialog>
#include <initializer_list>

#include "app/langcontrols.h"

class QHBoxLayout;

namespace kinreed {

class DatabaseHeader;
class TGedcomMappingBox;

class TGedcomWindow : public QDialog {
public:
    TGedcomMappingBox* mapping;
    TLangButton* helpbut;
    TLangButton* exitbut;

protected:
    TGedcomWindow(QWidget* owner, const DatabaseHeader& header, int captionText, int mappingText, int helpContext);

    // Lays the window out; `buttons` holds what comes before help and exit in the bottom row.
    void Arrange(std::initializer_list<QWidget*> choices, QWidget* wide, QHBoxLayout* buttons);

    void done(int result) override;
};

}  // namespace kinreed
