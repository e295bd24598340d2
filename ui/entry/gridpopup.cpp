/*
 * Builds the popup of a person grid and connects its entries directly to the grid's methods. The
 * filter mark is read from the grid once, while the menu is built, so a filter set elsewhere later
 * does not move it.
 */
#include "entry/gridpopup.h"

#include <QActionGroup>

#include "app/tag.h"
#include "entry/persgrid.h"

namespace kinreed {

namespace {

constexpr int kTextDelete = 257, kTextEdit = 916, kTextNavigator = 130, kTextPrint = 136;
constexpr int kFirstFilterText = 1000;  // 1000-1004 name filters 1-5

}  // namespace

Tgridpopup::Tgridpopup(tpersgrid* grid) : TLangPopupMenu(grid) {
    item11 = AddMenuItem(this, kTextDelete);
    item21 = AddMenuItem(this, kTextEdit);
    item41 = AddMenuItem(this, kTextNavigator);
    item51 = AddMenuItem(this, kTextPrint);
    AddMenuItem(this, kSeparatorTag);
    // An action group is exclusive by default, so checking one filter unchecks the others.
    auto* filters = new QActionGroup(this);
    for (int i = 0; i < static_cast<int>(filteritems.size()); ++i) {
        QAction* item = AddMenuItem(this, kFirstFilterText + i);
        item->setCheckable(true);
        item->setChecked(grid->Filter() == i + 1);
        filters->addAction(item);
        // Checking the item above does not emit triggered, so building the menu never sets the
        // grid's filter.
        connect(item, &QAction::triggered, grid, [grid, i] { grid->SetFilter(i + 1); });
        filteritems[i] = item;
    }
    SetTag(this, static_cast<int>(actions().size()));
    ApplyLanguage();
    connect(item11, &QAction::triggered, grid, &tpersgrid::DeleteCurrentPerson);
    connect(item21, &QAction::triggered, grid, &tpersgrid::EditCurrentPerson);
    connect(item41, &QAction::triggered, grid, &tpersgrid::NavigateFromCurrentPerson);
    connect(item51, &QAction::triggered, grid, &tpersgrid::PrintCurrentPerson);
}

}  // namespace kinreed
