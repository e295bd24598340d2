/*
 * Builds one person's HTML by filling numbered page pieces through the site writer and appending
 * them to the caller's page string. The event, text and note helpers each test first whether they
 * have anything to show, so that a person without such data gets no empty table. Otherwise they
 * append pieces 15 and 46, their rows, and piece 8. Links to shared records are made on the way
 * and may write those records' own pages, so building a section can change the site writer's state
 * and can fail there.
 */
#include "exchange/htmlpersonsection.h"

#include <array>

#include "app/langtext.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "exchange/htmlancestorchart.h"
#include "exchange/htmlfamilytable.h"
#include "exchange/htmlplan.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsharedrecords.h"
#include "exchange/htmlsitevalues.h"
#include "exchange/htmlsitewriter.h"
#include "exchange/htmltext.h"

namespace kinreed {

namespace {

constexpr int kDateHeading = 909, kPlaceHeading = 910, kSourceHeading = 192;
constexpr int kAgeLabel = 184, kFirstTextLabel = 163, kAddressLabel = 1059, kNoteLabel = 115;
// Caption numbers in the database header, not language texts: the user texts start at caption 1
// and the user events at caption 4.
constexpr int kFirstEventCaption = 4, kFirstUserTextCaption = 1;

// Ties an event's row in the person's Events to the two person field numbers that decide whether
// it is shown.
struct EventFields {
    PersonEvent row;
    int date;
    int place;
    int label;  // a language text, or 0 for the database's caption of a user event
};

// The order here is the order of the rows on the page. The date and place field of an event share
// one entry of the data list, for example fields 2 and 3 entry 0, so the user shows or hides them
// together.
constexpr std::array<EventFields, tperson::kEventCount> kEvents = {{
    {kBirth, 2, 3, 159},
    {kChristening, 4, 5, 160},
    {kDeath, 6, 7, 161},
    {kBurial, 8, 9, 162},
    {kUserEvent1, 30, 31, 0},
    {kUserEvent2, 32, 33, 0},
}};

// These numbers must stay consecutive, because the label is found by distance from the first:
// field 12 gets language text 163 + 12 - 10 = 165.
constexpr std::array<int, 3> kLabelledTexts = {10, 11, 12};     // religious name, occupation, reference number
// Consecutive for the same reason: field 15 takes header caption 1 + 15 - 13 = 3.
constexpr std::array<int, 3> kUserTexts = {13, 14, 15};
// Field and label pairs in page order. Field 42 is the private note, which has its own entry in
// the data list but the same label as field 18.
constexpr std::array<std::pair<int, int>, 3> kNotes = {{{17, kAddressLabel}, {18, kNoteLabel}, {42, kNoteLabel}}};
// Parallel to the person's SharedNotes: field 51 governs element 0, field 53 element 2.
constexpr std::array<int, tperson::kNoteCount> kSharedNotes = {51, 52, 53};

std::string Bold(int text) { return "<B>" + HtmlText(LangText(text)) + "</B>"; }

void AppendEvents(HtmlSiteWriter& site, std::string& page, const tperson& person) {
    // A date or a place is enough for a row. A source alone is not, though it is printed once the
    // row is there.
    auto shownEvent = [&](const EventFields& e) { return site.FieldShown(person, e.date) || site.FieldShown(person, e.place); };
    bool any = false;
    for (const EventFields& e : kEvents) any = any || shownEvent(e);
    if (!any) return;
    site.Append(page, 15);
    site.Append(page, 46);
    const std::string date = Bold(kDateHeading), place = Bold(kPlaceHeading), source = Bold(kSourceHeading);
    site.Append(page, 23, {{"03", ""}, {"04", date}, {"05", place}, {"06", source}});
    for (const EventFields& e : kEvents) {
        if (!shownEvent(e)) continue;
        // A user event is labelled by the caption the database gives it; kUserEvent1 itself takes
        // caption 4.
        const std::string label = HtmlText(
            e.label ? LangText(e.label) : site.db.Header.Caption(kFirstEventCaption + e.row - kUserEvent1));
        const EventRow& row = person.Events[e.row];
        // The dash fills the cell when there is no record or its title is empty. Making the link
        // also marks the record as used.
        const std::string placeLink = SharedRecordLink(site, row.Place, "-");
        const std::string sourceLink = SharedRecordLink(site, row.Source, "-");
        site.Append(page, 23, {{"03", label},
                               {"04", site.PersonDate(person, e.date, false)},
                               {"05", placeLink},
                               {"06", sourceLink}});
    }
    site.Append(page, 8);
}

void AppendTexts(HtmlSiteWriter& site, std::string& page, const tperson& person) {
    // A negative age means there is none to show; age 0 still gets its row.
    const int age = Age(site.db, person);
    // DataEntryOfField returns the age entry for no field, so it is read here directly.
    const bool showAge = age >= 0 && site.settings.shown[kAgeEntry];
    bool any = showAge;
    for (int field : kLabelledTexts) any = any || site.FieldShown(person, field);
    for (int field : kUserTexts) any = any || site.FieldShown(person, field);
    if (!any) return;
    site.Append(page, 15);
    site.Append(page, 46);
    // Labels of the fixed texts end in a space, those of the user texts in " : ", so the caller
    // passes the label complete.
    auto row = [&](const std::string& label, int field) {
        site.Append(page, 25, {{"07", label}, {"08", HtmlLines(PersonFieldText(site.db, person, field, false))}});
    };
    if (showAge) site.Append(page, 25, {{"07", HtmlText(LangText(kAgeLabel)) + " "}, {"08", IntText(age)}});
    for (int field : kLabelledTexts)
        if (site.FieldShown(person, field))
            row(HtmlText(LangText(kFirstTextLabel + field - kLabelledTexts[0])) + " ", field);
    for (int field : kUserTexts)
        if (site.FieldShown(person, field))
            row(HtmlText(site.db.Header.Caption(kFirstUserTextCaption + field - kUserTexts[0])) + " : ", field);
    site.Append(page, 8);
}

void AppendNotes(HtmlSiteWriter& site, std::string& page, const tperson& person) {
    bool any = false;
    for (const auto& [field, label] : kNotes) any = any || site.FieldShown(person, field);
    for (int field : kSharedNotes) any = any || site.FieldShown(person, field);
    if (!any) return;
    site.Append(page, 15);
    site.Append(page, 46);
    for (const auto& [field, label] : kNotes)
        if (site.FieldShown(person, field))
            site.Append(page, 30, {{"14", HtmlText(LangText(label)) + " : "},
                                   {"15", HtmlNote(PersonFieldText(site.db, person, field, false))}});
    // Counted by index because the field number decides whether the note is shown while
    // SharedNotes[k] holds the record. The row has no label, and a record without a title leaves
    // its cell empty.
    for (size_t k = 0; k < kSharedNotes.size(); ++k)
        if (site.FieldShown(person, kSharedNotes[k]))
            page += "<TR><TD>" + SharedRecordLink(site, person.SharedNotes[k], "") + "</TD></TR>";
    site.Append(page, 8);
}

}  // namespace

// The person must be one the plan has numbered. The anchor is the position on the page, which
// starts at 0 on each page, so it is unique only together with the page's file name.
void AppendPersonSection(HtmlSiteWriter& site, std::string& page, const tperson& person) {
    page += "<a name=\"" + IntText(site.plan.positionOf[person.ID()]) + "\"></a>";
    const std::string name = HtmlText(FullName(person));
    site.Append(page, 20, {{"cc", HtmlColourDigits(site.settings.colours[person.IsMale() ? kMenColour : kWomenColour])}});
    site.Append(page, 21, {{"02", name}});
    // For a living person under reduceLiving, pictures, events, texts and notes are left out
    // together. The name above and the family table and chart below are still written.
    if (!(person.Living() && site.settings.reduceLiving)) {
        if (site.settings.includePictures) site.AppendPictureRow(page, site.ChosenPictures(person), name);
        AppendEvents(site, page, person);
        AppendTexts(site, page, person);
        AppendNotes(site, page, person);
    }
    AppendFamilyTable(site, page, person);
    if (site.settings.shown[kAncestorChartEntry]) AppendAncestorChart(site, page, person);
    for (int n : {19, 42, 19}) site.Append(page, n);
}

}  // namespace kinreed
