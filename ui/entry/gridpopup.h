#pragma once
// The popup menu of the person grids: delete, edit, navigator and print for the
// selected person, and the grid's filters. It acts on the grid it opens on.
#include <array>

#include "app/langmenus.h"

class QAction;

namespace kinreed {

class tpersgrid;

class Tgridpopup : public TLangPopupMenu {
public:
    explicit Tgridpopup(tpersgrid* grid);

    QAction* item11;  // delete
    QAction* item21;  // edit
    QAction* item41;  // family navigator
    QAction* item51;  // print
    std::array<QAction*, 5> filteritems;  // filters 1-5, the grid's own checked
};

}  // namespace kinreed
