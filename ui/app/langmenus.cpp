/*
 * Builds menus whose items carry just a Tag at first and get their texts in a later pass.
 * ApplyLanguage has to run after the items are added and the menu's own Tag is set, since that Tag
 * limits how many it visits.
 */
#include "app/langmenus.h"

#include "app/qtext.h"
#include "app/tag.h"

namespace kinreed {

namespace {

// A text of a single "-" turns the item into a separator, as the language files write them;
// the separator itself shows no text.
void CaptionItem(QAction* item) {
    const QString caption = LangQ(TagOf(item));
    const bool separator = caption == QStringLiteral("-");
    // Set both ways, so another pass with a different text can turn a separator back into a normal
    // item.
    item->setSeparator(separator);
    item->setText(separator ? QString() : caption);
}

QAction* Tagged(QAction* item, int tag) {
    SetTag(item, tag);
    return item;
}

}  // namespace

QAction* AddMenuItem(QMenu* menu, int tag) {
    return Tagged(tag == kSeparatorTag ? menu->addSeparator() : menu->addAction(QString()), tag);
}

QMenu* TLangMainMenu::AddMenu(int tag) {
    QMenu* menu = addMenu(QString());
    SetTag(menu->menuAction(), tag);
    return menu;
}

QAction* TLangMainMenu::AddCommand(int tag) { return Tagged(addAction(QString()), tag); }

void TLangMainMenu::ApplyLanguage() {
    const QList<QAction*> top = actions();
    // The smaller number keeps the index inside the list: Tag 10 with 8 items visits 8.
    const qsizetype count = std::min<qsizetype>(TagOf(this), top.size());
    for (qsizetype i = 0; i < count; ++i) {
        CaptionItem(top[i]);
        if (!top[i]->menu()) continue;
        for (QAction* item : top[i]->menu()->actions())
            if (TagOf(item) != kRunTimeItemTag) CaptionItem(item);
    }
}

void TLangPopupMenu::ApplyLanguage() {
    const QList<QAction*> items = actions();
    const qsizetype count = std::min<qsizetype>(TagOf(this), items.size());
    for (qsizetype i = 0; i < count; ++i) CaptionItem(items[i]);
}

}  // namespace kinreed
