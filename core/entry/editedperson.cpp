/*
 * Tracks the person being edited: a listed one is just pointed to, while a new one is owned here
 * until Enter hands it to the database.
 */
#include "entry/editedperson.h"

#include <utility>

#include "app/today.h"
#include "data/database.h"
#include "data/personops.h"

namespace kinreed {

void EditedPerson::Show(tperson* listed) {
    // Frees a new person that was never entered.
    owned_.reset();
    person_ = listed;
}

void EditedPerson::ShowNew() {
    owned_ = std::make_unique<tperson>();
    owned_->Texts[kChangeDate].Set(TodayText());
    person_ = owned_.get();
}

int32_t EditedPerson::Enter(Database& db) {
    if (!owned_) return person_ ? person_->ID() : 0;
    return AddPerson(db, std::move(owned_));  // person_ stays valid: the list owns it now
}

}  // namespace kinreed
