/*
 * Appends one HTML table to a person's section: a block for the parents, then one row for each
 * family in use. AppendFamilyTable gathers parents and families first and decides from them
 * whether there is a table at all, then AppendFamily fills the rows. The numbered fragments open
 * and close tags across calls, so their order has to be kept for the HTML to stay balanced.
 */
#include "exchange/htmlfamilytable.h"

#include <vector>

#include "app/langtext.h"
#include "data/database.h"
#include "data/personops.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsitewriter.h"
#include "exchange/htmltext.h"

namespace kinreed {

namespace {

constexpr int kFatherHeading = 123, kMotherHeading = 125, kFamilyHeading = 832, kChildrenHeading = 182;
constexpr int kBirthDateField = 2;

// Takes null as well, so the result of a lookup can be passed straight in.
bool InUse(const tperson* person) { return person && person->InUse(); }

void AppendHeadings(const HtmlSiteWriter& site, std::string& page, int left, int right) {
    site.Append(page, 26, {{"14", HtmlText(LangText(left))}, {"15", HtmlText(LangText(right))}});
}

void AppendFamily(const HtmlSiteWriter& site, std::string& page, const tperson& person, const tfamily& family) {
    site.Append(page, 11);
    // Takes the other partner: with husband 7 and wife 9, person 7 gets 9 and person 9 gets 7.
    const int32_t spouse = family.Husband() == person.ID() ? family.Wife() : family.Husband();
    if (InUse(site.db.Person(spouse))) {
        const DateField& married = family.Events[kMarriage].Date;
        // With reduceLiving set, a living person's marriage date is shown as "-", the same as an
        // empty date.
        const bool hidden = person.Living() && site.settings.reduceLiving;
        const std::string date = hidden || married.IsEmpty() ? "-" : HtmlText(married.Text());
        site.Append(page, 32, {{"15", date}, {"16", site.PersonLink(spouse)}});
    } else {
        page += "<TD>?</TD>";
    }
    site.Append(page, 44);
    // Picks fragment 34 for the first child shown and 35, which starts with a line break, for
    // later ones. If it is still true after the loop, no child was in use and the cell gets "-".
    bool first = true;
    for (int k = 1; k <= family.ChildCount(); ++k) {
        const tperson* child = site.db.Person(family.ChildAt(k));
        if (!InUse(child)) continue;
        site.Append(page, first ? 34 : 35,
                    {{"17", site.PersonDate(*child, kBirthDateField, false)}, {"18", site.PersonLink(child->ID())}});
        first = false;
    }
    if (first) page += "-";
    site.Append(page, 14);
}

}  // namespace

void AppendFamilyTable(HtmlSiteWriter& site, std::string& page, const tperson& person) {
    const tperson* father = FatherOf(site.db, person);
    const tperson* mother = MotherOf(site.db, person);
    const bool parents = InUse(father) || InUse(mother);
    std::vector<const tfamily*> families;
    for (int k = 1; k <= person.FamilyCount(); ++k) {
        const tfamily* family = site.db.Family(person.FamilyAt(k));
        if (family && family->InUse()) families.push_back(family);
    }
    // Leaves before the first fragment is appended, so the page stays unchanged.
    if (!parents && families.empty()) return;
    site.Append(page, 15);
    site.Append(page, 31);
    // One parent in use is enough for the block. Both cells are then written, and a parent that
    // was not found is passed to PersonLink as 0.
    if (parents) {
        AppendHeadings(site, page, kFatherHeading, kMotherHeading);
        site.Append(page, 28, {{"14", site.PersonLink(father ? father->ID() : 0)},
                               {"15", site.PersonLink(mother ? mother->ID() : 0)}});
    }
    if (!families.empty()) {
        AppendHeadings(site, page, kFamilyHeading, kChildrenHeading);
        for (const tfamily* family : families) AppendFamily(site, page, person, *family);
    }
    site.Append(page, 8);
}

}  // namespace kinreed
