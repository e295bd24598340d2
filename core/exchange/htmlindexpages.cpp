/*
 * Writes the entry pages of the web site: the frame page, the letter pages for persons and places,
 * and the header page that links to them. Both lists go through one LetterPages object, which
 * starts a new file whenever the first letter changes and remembers which letter got which number.
 * These lists of letters and numbers then become the links of the header page, so it is written
 * last.
 */
#include "exchange/htmlindexpages.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/langtext.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/nameindex.h"
#include "exchange/htmlplan.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsharedrecords.h"
#include "exchange/htmlsitewriter.h"
#include "exchange/htmltext.h"

namespace kinreed {

namespace {

constexpr int kFullNameKey = 11, kLastNameFirstKey = 12;
constexpr int kPersonsHeading = 874, kPlacesHeading = 1057;
constexpr const char* kFramePage = "default.htm";
constexpr const char* kHeaderPage = "index0.htm";
// Stands in for the letter of a person with an empty sort key, and for the single page of a site
// without entries.
constexpr char kNoFirstCharacter = '_';

struct LetterPage {
    char letter;
    int number;
};

// Builds letter pages one after another, each written when the next one opens.
class LetterPages {
public:
    explicit LetterPages(HtmlSiteWriter& site) : site_(site) {}

    // The page that `letter` belongs to, opened when it differs from the open one.
    std::string& PageFor(char letter) {
        // Only the open page is compared, so entries must arrive grouped by letter; a letter that
        // came back later would get a second page. After Close, TakePages has to empty the list
        // before more letters follow. That way places under A get their own page even if the last
        // person page was also A.
        if (pages_.empty() || pages_.back().letter != letter) {
            Close();
            pages_.push_back({letter, ++lastNumber_});
            site_.OpenPage(page_, nullptr);
        }
        return page_;
    }
    // Closes and writes the open page; the next letter starts a page of its own.
    void Close() {
        // An empty buffer means that no page is open, so closing twice does no harm.
        if (page_.empty()) return;
        site_.CloseWithFooter(page_);
        if (site_.WriteFile(IndexPageName(pages_.back().number), page_)) ++site_.Result().indexPages;
        page_.clear();
    }
    // The pages since the last call.
    std::vector<LetterPage> TakePages() { return std::exchange(pages_, {}); }
    int LastNumber() const { return lastNumber_; }

private:
    HtmlSiteWriter& site_;
    std::string page_;
    std::vector<LetterPage> pages_;
    // Not reset by TakePages: if persons fill pages 1 to 20, places start at 21 and no file name
    // is used twice.
    int lastNumber_ = 0;
};

// The title is made HTML here because fragments insert values as they are. Any other title mode
// gives an empty title.
std::string SiteTitle(const HtmlSiteWriter& site) {
    switch (site.settings.titleMode) {
        case kDatabaseTitle: return HtmlText(site.db.Header.Title());
        case kOwnTitle: return HtmlText(site.settings.ownTitle);
        default: return {};
    }
}

void WriteFramePage(HtmlSiteWriter& site, const std::string& title) {
    std::string page;
    site.Append(page, 0);
    site.Append(page, 57, {{"01", title}});
    // The frameset, its header and main frames, and the closing tags.
    for (int n : {48, 49, 50, 51, 1}) site.Append(page, n);
    if (site.WriteFile(kFramePage, page)) ++site.Result().indexPages;
}

std::vector<LetterPage> WritePersonLetters(HtmlSiteWriter& site, LetterPages& pages) {
    struct Entry {
        std::string key;
        int32_t person;
    };
    const int kind = site.settings.sortByLastName ? kLastNameFirstKey : kFullNameKey;
    std::vector<Entry> entries;
    entries.reserve(site.plan.included.size());
    // The upper-cased key serves for sorting, for choosing the page and as the link text. Every
    // number in the plan must belong to an existing person, as the pointer is used without a test.
    for (int32_t person : site.plan.included)
        entries.push_back({UpperCase1252(PersonSortText(site.db, *site.db.Person(person), kind)), person});
    // Sorting by the whole key also brings equal first characters together, as PageFor needs.
    // Persons with equal keys keep their order in the plan.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (const Entry& entry : entries) {
        std::string& page = pages.PageFor(entry.key.empty() ? kNoFirstCharacter : entry.key.front());
        // The link leads to the person's page and, after the "#", to its position there.
        page += "<A HREF=\"" + PersonPageName(site.plan.pageOf[entry.person]) + "#" +
                IntText(site.plan.positionOf[entry.person]) + "\">" + HtmlText(entry.key) + "</A>";
        site.Append(page, 15);
    }
    pages.Close();
    return pages.TakePages();
}

std::vector<LetterPage> WritePlaceLetters(HtmlSiteWriter& site, LetterPages& pages) {
    for (const auto& [title, record] : site.db.Shared.TitleList(kPlace)) {
        // The marks are read as they stand now, so a place marked later would not be listed.
        if (!site.sharedUsed[record]) continue;
        // Relies on TitleList giving non-empty titles, ordered so that equal upper-cased first
        // letters are neighbours.
        std::string& page = pages.PageFor(ToUpper1252(title.front()));
        site.Append(page, 41);
        page += SharedRecordLink(site, record, "");
        site.Append(page, 52);
        site.Append(page, 15);
        for (int32_t person : PersonsOnPagesUsing(site, record)) {
            page += "------" + site.PersonLink(person);
            site.Append(page, 15);
        }
    }
    pages.Close();
    return pages.TakePages();
}

void AppendLetterLinks(std::string& page, const std::vector<LetterPage>& letters) {
    // The letter is escaped too, since a name or title may start with a character such as "<" or
    // "&".
    for (const LetterPage& letter : letters)
        page += "<A HREF=\"" + IndexPageName(letter.number) + "\">" + HtmlText(std::string(1, letter.letter)) + "</A> ";
}

void WriteHeaderPage(HtmlSiteWriter& site, const std::string& title, const std::vector<LetterPage>& persons,
                     const std::vector<LetterPage>& places) {
    std::string page;
    site.OpenPage(page, nullptr);
    site.Append(page, 53, {{"02", title}});
    page += "<table>";
    site.Append(page, 44);
    page += "<B>" + HtmlText(LangText(kPersonsHeading)) + " :</B>";
    site.Append(page, 13);
    site.Append(page, 41);
    AppendLetterLinks(page, persons);
    // Ends the persons' cell and row and opens those for the places.
    for (int n : {52, 14, 11, 44}) site.Append(page, n);
    page += "<B>" + HtmlText(LangText(kPlacesHeading)) + " :</B>";
    site.Append(page, 13);
    site.Append(page, 41);
    AppendLetterLinks(page, places);
    // Closes the bold text and the table first, then the centring, bold and font that fragment 53
    // opened, and last the page.
    for (int n : {52, 10, 54, 52, 56, 29, 1}) site.Append(page, n);
    if (site.WriteFile(kHeaderPage, page)) ++site.Result().indexPages;
}

}  // namespace

void WriteIndexPages(HtmlSiteWriter& site) {
    const std::string title = SiteTitle(site);
    WriteFramePage(site, title);
    LetterPages pages(site);
    const std::vector<LetterPage> persons = WritePersonLetters(site, pages);
    const std::vector<LetterPage> places = WritePlaceLetters(site, pages);
    // The frame shows index1.htm first: a site without any person or place still gets it, empty.
    if (pages.LastNumber() == 0) {
        pages.PageFor(kNoFirstCharacter);
        pages.Close();
    }
    // The lists were taken before the empty page was made, so that page gets no link in the
    // header.
    WriteHeaderPage(site, title, persons, places);
}

}  // namespace kinreed
