/*
 * Carries the changed boxes of the person editor into the record. The names go in first, then come
 * the checks for sex and name that can end the save, then the other details. A new person next has
 * to pass the confirmation before it is entered and indexed, while a known one only has its index
 * entry renewed after a name change. The outcome and the number given travel back in SaveResult.
 */
#include "entry/personsaving.h"

#include <algorithm>

#include "app/textutil.h"
#include "app/userinterface.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "entry/editedperson.h"

namespace kinreed {

namespace {

constexpr int kMessageChooseSex = 24;  // language text 39

std::string WithoutTrailingBlanks(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// The editors store an empty text as just its terminator.
void StoreEditorText(TextBlock& slot, std::string_view text) {
    // The cut comes before the trimming, so a longer text whose 100th character is a blank is
    // stored with 99 characters or fewer.
    slot.SetKeepingEmpty(WithoutTrailingBlanks(text.substr(0, std::min(text.size(), kEditorTextLimit))));
}

char CapitalOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void CapitaliseText(TextBlock& slot) {
    std::string text = slot.String();
    if (text.empty()) return;
    text[0] = CapitalOf(text[0]);
    slot.SetKeepingEmpty(text);
}

// Dates and places of the rows the user changed; a typed place is found by its title or created.
void StoreEvents(Database& db, tperson& person, const PersonEdits& edits) {
    for (int row = 0; row < tperson::kEventCount; ++row) {
        EventRow& event = person.Events[row];
        if (edits.dates[row]) event.Date.Set(*edits.dates[row]);
        if (!edits.places[row]) continue;
        const std::string title = TrimBlanks(*edits.places[row]);
        // A title that is empty after trimming clears the place to 0, which RegisterPlaceUsers
        // skips; a row without a change never gets here and keeps its place.
        event.Place = title.empty() ? 0 : db.Shared.FindOrAddShared(title, kPlace);
    }
}

// Everything but the names, which are stored first.
void StoreDetails(Database& db, tperson& person, const PersonEdits& edits) {
    // The events must be stored first: the living flag below reads the death date from the record,
    // so a date typed in this same save already counts.
    StoreEvents(db, person, edits);
    // The record holds 1 for male and 0 for female, the reverse of the SexState numbers, so the
    // enum value cannot be stored directly.
    person.SetInt(kPersonSex, edits.sex == SexState::Male ? 1 : 0);
    // A person with a death date is not living, whatever the box says.
    person.SetInt(kPersonLiving, edits.living && person.EventDate(kDeath).IsEmpty() ? 1 : 0);
    for (size_t i = 0; i < kOtherDataSlots.size(); ++i)
        if (edits.otherData[i]) StoreEditorText(person.Texts[kOtherDataSlots[i]], *edits.otherData[i]);
    // Unlike the other texts, the yellow note is stored as it comes, without the length limit or
    // the trimming of blanks.
    if (edits.yellowNote) person.Texts[kYellowNote].SetKeepingEmpty(*edits.yellowNote);
}

// The place editor lists who cites a place; the background check would find them only later.
void RegisterPlaceUsers(Database& db, const tperson& person) {
    for (const EventRow& event : person.Events)
        if (event.Place > 0) db.Shared.RegisterUser(event.Place, person.ID(), true);
}

}  // namespace

bool PersonEdits::AnyChange() const {
    const auto changed = [](const auto& parts) {
        return std::any_of(parts.begin(), parts.end(), [](const auto& part) { return part.has_value(); });
    };
    // Sex and living always carry a value, so they need their own flag to tell a change; the other
    // parts show it by being present.
    return firstName || lastName || sexOrLivingChanged || changed(dates) || changed(places) || changed(otherData) ||
           yellowNote;
}

int32_t& LastCreatedPerson() {
    static int32_t person = 0;
    return person;
}

void CapitaliseNames(tperson& person) {
    CapitaliseText(person.Texts[kFirstName]);
    CapitaliseText(person.Texts[kLastName]);
}

SaveResult SavePersonEdits(Database& db, EditedPerson& edited, const PersonEdits& edits,
                           const std::function<bool(const tperson&)>& confirmNew) {
    // Cleared before the early return, so that a save without changes does not leave the number of
    // an earlier person behind.
    LastCreatedPerson() = 0;
    SaveResult result;
    tperson* person = edited.Get();
    if (!person || !edits.AnyChange()) return result;
    // Set ahead of the checks because the names may already be in the record when the save stops
    // at one of them.
    db.Modified = true;

    if (edits.firstName) StoreEditorText(person->Texts[kFirstName], *edits.firstName);
    if (edits.lastName) StoreEditorText(person->Texts[kLastName], *edits.lastName);
    if (edits.sex == SexState::NotChosen) {
        ShowNumberedError(kMessageChooseSex, true);
        result.outcome = SaveOutcome::SexNotChosen;
        return result;
    }
    // FullName reads the record, so this test must follow the storing of the names; a result of
    // one character or none counts as no name.
    if (FullName(*person).size() <= 1) {
        result.outcome = SaveOutcome::NoName;
        return result;
    }

    StoreDetails(db, *person, edits);
    if (edited.IsNew()) {
        if (confirmNew(*person)) {
            // Capitals are set before the index entry is made, so that the index is built from the
            // final names.
            CapitaliseNames(*person);
            result.entered = edited.Enter(db);
            db.Index.AddToIndex(db, *person);
            result.indexChanged = true;
            LastCreatedPerson() = result.entered;
        }
    } else if (edits.firstName || edits.lastName) {
        db.Index.UpdateInIndex(db, *person);
        result.indexChanged = true;
    }
    if (person->InUse()) RegisterPlaceUsers(db, *person);
    TouchPerson(db, *person);
    CountStoredPerson(db);
    result.outcome = SaveOutcome::Stored;
    return result;
}

}  // namespace kinreed
