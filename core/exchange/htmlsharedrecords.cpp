/*
 * Makes the links to shared records and writes a record's own page when the first link to it is
 * made. Two flags per record in the site writer carry the state: whether it was used at all and
 * whether its page was started. Pages of records that nothing links to are therefore not written.
 */
#include "exchange/htmlsharedrecords.h"

#include "app/langtext.h"
#include "data/database.h"
#include "exchange/htmlplan.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsitewriter.h"
#include "exchange/htmltext.h"

namespace kinreed {

namespace {

constexpr int kSourceLinkText = 192;
// Person 25 is thus user 100025; anything up to 100000 is passed over when persons are looked for.
constexpr int32_t kPersonUserOffset = 100000;  // users: a family as its ID, a person as this + its ID

void WriteSharedPage(HtmlSiteWriter& site, int32_t record, const tcomdat& shared) {
    const std::string title = HtmlText(shared.Title().Text());
    std::string page;
    site.OpenPage(page, &title);
    site.Append(page, 47, {{"01", title}});
    if (site.settings.includePictures) {
        std::vector<int32_t> pictures;
        // Empty picture slots hold no positive number and are dropped.
        for (int32_t number : shared.Pictures)
            if (number > 0) pictures.push_back(number);
        site.AppendPictureRow(page, pictures, title);
    }
    site.Append(page, 15);
    site.Append(page, 46);
    site.Append(page, 33, {{"15", HtmlNote(shared.LongText.Text())}});
    site.Append(page, 8);
    site.Append(page, 19);
    if (site.settings.shown[kRecordUsersEntry])
        for (int32_t person : PersonsOnPagesUsing(site, record)) page += site.PersonLink(person) + "<br>";
    site.CloseWithFooter(page);
    // Only a page that was really written is counted.
    if (site.WriteFile(SharedPageName(record), page)) ++site.Result().sharedPages;
}

}  // namespace

std::vector<int32_t> PersonsOnPagesUsing(const HtmlSiteWriter& site, int32_t record) {
    std::vector<int32_t> persons;
    const tcomdat* shared = site.db.Shared.SharedAt(record);
    if (!shared) return persons;
    for (int32_t user : shared->Users)
        if (user > kPersonUserOffset && site.plan.OnPage(user - kPersonUserOffset))
            persons.push_back(user - kPersonUserOffset);
    return persons;
}

std::string SharedRecordLink(HtmlSiteWriter& site, int32_t record, std::string_view none) {
    const tcomdat* shared = site.db.Shared.ValidShared(record) ? site.db.Shared.SharedAt(record) : nullptr;
    if (!shared || shared->Title().IsEmpty()) return std::string(none);
    // Set before the content is looked at, so a record shown as a bare title counts as used too.
    site.sharedUsed[record] = true;
    const std::string title = HtmlText(shared->Title().Text());
    if (!shared->HasContent()) return title;
    if (!site.sharedPageWritten[record]) {
        // Marked before writing, so a record cited by many persons is written once, and a failed
        // write is not tried again by the next link.
        site.sharedPageWritten[record] = true;
        WriteSharedPage(site, record, *shared);
    }
    // A source shows the same general word in every link; its title appears on its own page.
    const std::string text = shared->Kind == kSource ? HtmlText(LangText(kSourceLinkText)) : title;
    return "<A HREF=\"" + SharedPageName(record) + "\">" + text + "</A>";
}

}  // namespace kinreed
