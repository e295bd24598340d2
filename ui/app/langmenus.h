#pragma once
// Menus captioned from the language file. The menu's own Tag is the number of
// items it captions; an item's Tag is its text number. Tag 999 marks items made
// at run time (the recent databases), which keep their captions; 609 is a separator.
#include <QMenu>
#include <QMenuBar>

namespace kinreed {

constexpr int kRunTimeItemTag = 999;
constexpr int kSeparatorTag = 609;

// Appends an item with that Tag (a separator for 609), captioned later by ApplyLanguage.
QAction* AddMenuItem(QMenu* menu, int tag);

class TLangMainMenu : public QMenuBar {
public:
    explicit TLangMainMenu(QWidget* parent = nullptr) : QMenuBar(parent) {}

    // A top-level drop-down menu.
    QMenu* AddMenu(int tag);
    // A top-level item that is a command of its own.
    QAction* AddCommand(int tag);
    // The first Tag top-level items and each of their direct items (but Tag 999) get their language texts.
    void ApplyLanguage();
};

class TLangPopupMenu : public QMenu {
public:
    explicit TLangPopupMenu(QWidget* parent = nullptr) : QMenu(parent) {}
    // The first Tag items get their language texts; their sub-items are left alone.
    void ApplyLanguage();
};

}  // namespace kinreed
