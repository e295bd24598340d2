/*
 * Holds the state shared by the pages of one export and builds the pieces they have in common. A
 * page is a string that grows by numbered fragments: OpenPage starts it, CloseWithFooter ends it,
 * and WriteFile puts it into the folder. Links come from the plan's page and position tables.
 * Pictures are written while the row showing them is built, and counted in the shared result. The
 * first failed WriteFile sets the outcome, and every later call then returns false without
 * writing.
 */
#include "exchange/htmlsitewriter.h"

#include <unordered_map>

#include "app/programdir.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "exchange/htmlpictures.h"
#include "exchange/htmlplan.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsitevalues.h"
#include "exchange/htmltext.h"

namespace kinreed {

namespace {

constexpr int kPageDigits = 5;
constexpr int kPictureSizeFactor = 4;  // pictures may be this many times the picture size a side

}  // namespace

// The number is padded to five digits, so page 12 becomes "per00012.htm". PersonLink builds its
// targets with this function, so a page must be saved under the same name.
std::string PersonPageName(int32_t page) { return "per" + ZeroPadded(page, kPageDigits) + ".htm"; }
std::string SharedPageName(int32_t record) { return "com" + ZeroPadded(record, kPageDigits) + ".htm"; }
std::string IndexPageName(int number) { return "index" + IntText(number) + ".htm"; }

std::string FolderWithSeparator(const std::string& folder) {
    if (folder.empty() || folder.back() == PathSeparator) return folder;
    return folder + PathSeparator;
}

// The database, settings, plan, target and result are held by reference and must outlive the
// writer; the folder is copied. The two flag lists have one element more than there are shared
// records, so that a record number up to Count() can be used directly as an index.
HtmlSiteWriter::HtmlSiteWriter(const Database& database, const HtmlExportSettings& choices,
                               const HtmlSitePlan& sitePlan, const HtmlSiteTarget& target, HtmlSiteResult& result)
    : db(database),
      settings(choices),
      plan(sitePlan),
      sharedUsed(static_cast<size_t>(database.Shared.Count()) + 1, false),
      sharedPageWritten(static_cast<size_t>(database.Shared.Count()) + 1, false),
      fragments_(HtmlText(choices.makerSite), HtmlSiteValues(choices)),
      target_(target),
      folder_(FolderWithSeparator(target.folder)),
      result_(result) {}

// A null title leaves out fragment 4 only; the other fragments keep their order.
void HtmlSiteWriter::OpenPage(std::string& page, const std::string* title) const {
    Append(page, 0);
    Append(page, 2);
    if (title) Append(page, 4, {{"01", *title}});
    Append(page, 3);
    Append(page, 5);
}

void HtmlSiteWriter::CloseWithFooter(std::string& page) const {
    for (int n : {19, 42, 29, 1}) Append(page, n);
}

std::string HtmlSiteWriter::PersonLink(int32_t person) const {
    const tperson* p = db.Person(person);
    if (!p || !p->InUse()) return {};
    const std::string name = HtmlText(FullName(*p));
    // This test comes before pageOf and positionOf are read. A person at position 7 of page 3 gets
    // the target "per00003.htm#7".
    if (!plan.OnPage(person)) return name;
    return "<A HREF=\"" + PersonPageName(plan.pageOf[person]) + "#" + IntText(plan.positionOf[person]) + "\">" + name +
           "</A>";
}

std::string HtmlSiteWriter::PersonDate(const tperson& person, int field, bool withSymbol) const {
    // The privacy test comes first, so a hidden date and an empty one look the same on the page.
    if (person.Living() && settings.reduceLiving) return "-";
    const std::string date = PersonFieldText(db, person, field, withSymbol);
    return date.empty() ? "-" : HtmlText(date);
}

bool HtmlSiteWriter::FieldShown(const tperson& person, int field) const {
    // A negative entry means that the field has no place in the data list; it must be ruled out
    // before it indexes the checked entries.
    const int entry = DataEntryOfField(field);
    return entry >= 0 && settings.shown[entry] && !PersonFieldText(db, person, field, false).empty();
}

// Asks SelectRef for the first, second, third choice and so on until it returns a negative
// reference. Without a picture library every category is '\0'.
std::vector<int32_t> HtmlSiteWriter::ChosenPictures(const tperson& person) {
    std::unordered_map<int32_t, char> letters;  // the library is asked once per reference
    auto letter = [&](int32_t ref) {
        auto [at, added] = letters.try_emplace(ref, '\0');
        if (added && target_.pictures) at->second = target_.pictures->Category(ref);
        return at->second;
    };
    std::vector<int32_t> chosen;
    for (int k = 1;; ++k) {
        const int32_t ref = SelectRef(person, settings.pictureCategories, k, letter);
        if (ref < 0) break;
        chosen.push_back(ref);
    }
    return chosen;
}

void HtmlSiteWriter::AppendPictureRow(std::string& page, const std::vector<int32_t>& pictures,
                                      std::string_view caption) {
    if (pictures.empty()) return;
    const int largest = kPictureSizeFactor * settings.pictureSize;
    Append(page, 6);
    for (int32_t number : pictures) {
        const std::string name = PictureFileName(number);
        // The number is noted before the attempt, so a picture that fails counts as missing once
        // and is not tried again. A missing picture does not stop the site, and its cell is still
        // added to the row.
        if (picturesTried_.insert(number).second) {
            const bool written = target_.pictures &&
                                 WritePictureFile(*target_.pictures, number, folder_, name, largest, largest);
            ++(written ? result_.picturesWritten : result_.picturesMissing);
        }
        Append(page, 43, {{"p1", name}, {"p2", caption}});
    }
    Append(page, 12);
    Append(page, 8);
}

bool HtmlSiteWriter::WriteFile(const std::string& name, std::string_view bytes) {
    // Leaving here keeps failedPath at the first file that failed.
    if (Failed()) return false;
    const std::string path = folder_ + name;
    if (target_.write(path, bytes)) return true;
    result_.outcome = HtmlSiteResult::Outcome::CannotWrite;
    result_.failedPath = path;
    return false;
}

}  // namespace kinreed
