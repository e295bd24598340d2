/*
 * Runs the whole export: check the folder's name, plan the pages, prepare the folder, then write
 * the background picture, the person pages and the index pages. The checks and the plan come first
 * so that a refused export leaves the disk untouched. A failure is kept in the shared result,
 * which the steps test through the site writer before going on.
 */
#include "exchange/htmlsite.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/langtext.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/personfields.h"
#include "exchange/htmlindexpages.h"
#include "exchange/htmlpersonsection.h"
#include "exchange/htmlpictures.h"
#include "exchange/htmlplan.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsitevalues.h"
#include "exchange/htmlsitewriter.h"
#include "exchange/htmltext.h"

namespace kinreed {

namespace {

constexpr int kPersonProgressText = 667, kIndexProgressText = 668, kFinishedText = 669;

using Outcome = HtmlSiteResult::Outcome;

// Creates the folder when missing and deletes its files when asked; false after noting the
// failure. A folder that holds the open database (a folder named by the caller may) is never
// emptied.
bool PrepareFolder(const std::string& folder, bool deleteOld, const std::string& database, HtmlSiteResult& result) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        result.outcome = Outcome::CannotCreateFolder;
        result.failedPath = folder;
        return false;
    }
    if (!deleteOld) return true;
    // Compares the folders themselves and not their spelling, so a relative database name is
    // recognised as well.
    std::error_code different;
    if (!database.empty() &&
        std::filesystem::equivalent(std::filesystem::absolute(database, different).parent_path(), folder, different)) {
        result.outcome = Outcome::CannotEmptyFolder;
        result.failedPath = database;
        return false;
    }
    // The files are listed before the first is deleted, so that the folder does not change while
    // it is being read. Sub folders and what they hold stay.
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        if (!entry->is_directory(ec)) files.push_back(entry->path());
    // An incomplete listing sets failedPath, which keeps the loop below from deleting anything.
    if (ec) result.failedPath = folder;
    // Stops at the first file that cannot be deleted; those removed before it are gone. A file
    // that has vanished meanwhile is no error.
    for (size_t i = 0; i < files.size() && result.failedPath.empty(); ++i)
        if (std::filesystem::remove(files[i], ec); ec) result.failedPath = files[i].string();
    if (result.failedPath.empty()) return true;
    result.outcome = Outcome::CannotEmptyFolder;
    return false;
}

// Fills one page string at a time. The plan numbers the pages in list order, so a change of page
// number means the previous page is complete.
void WritePersonPages(HtmlSiteWriter& site, const std::function<void(const std::string&)>& progress) {
    std::string page;
    int32_t openPage = 0;
    auto close = [&] {
        // Page 0 means none is open yet: nothing is written before the first person, or at the end
        // when nobody is included.
        if (openPage == 0) return;
        site.Append(page, 29);
        site.Append(page, 1);
        if (site.WriteFile(PersonPageName(openPage), page)) ++site.Result().personPages;
        page.clear();
    };
    int32_t running = 0;
    for (int32_t n : site.plan.included) {
        const tperson& person = *site.db.Person(n);
        if (site.plan.pageOf[n] != openPage) {
            close();
            openPage = site.plan.pageOf[n];
            // The page is titled with the name of the first person on it.
            const std::string title = HtmlText(FullName(person));
            site.OpenPage(page, &title);
        }
        AppendPersonSection(site, page, person);
        if (site.Failed()) return;  // a shared-record page it links could not be written
        // Counts the included persons against all those collected, so with a filter the last
        // number told can stay below the total.
        if (progress) progress(WithNumbers(LangText(kPersonProgressText), {++running, site.plan.Collected()}));
    }
    // The last page has no successor to close it.
    close();
}

}  // namespace

// The text may stand anywhere in the path, so a sub folder of "family.web" counts too.
bool IsWebFolder(std::string_view folder) { return folder.find(".web") != std::string_view::npos; }

HtmlSiteResult BuildHtmlSite(Database& db, const HtmlExportSettings& settings, const HtmlSiteTarget& target) {
    HtmlSiteResult result;
    // The name matters only when files are to be deleted; without deleteOld any folder is taken.
    if (settings.deleteOld && !IsWebFolder(target.folder)) {
        result.outcome = Outcome::NotWebFolder;
        return result;
    }
    HtmlSitePlan plan;
    if (!PlanHtmlSite(db, settings, plan)) {
        result.outcome = Outcome::NoChosenPerson;
        return result;
    }
    result.collected = plan.Collected();
    result.included = static_cast<int32_t>(plan.included.size());
    const std::string folder = FolderWithSeparator(target.folder);
    if (!PrepareFolder(folder, settings.deleteOld, db.HasFileName ? db.CurrentFileName : std::string(), result))
        return result;

    HtmlSiteWriter site(db, settings, plan, target, result);
    // Must follow PrepareFolder, which would otherwise delete the picture again. The build goes on
    // even if it cannot be written.
    if (settings.backgroundPicture && settings.backgroundNumber != 0 && target.pictures)
        WritePictureFile(*target.pictures, settings.backgroundNumber, folder, kBackgroundFile, 0, 0);
    WritePersonPages(site, target.progress);
    // After a failed write no index is made, since it would link to pages that are not there.
    if (site.Failed()) return result;
    if (target.progress) target.progress(LangText(kIndexProgressText));
    if (settings.buildIndex) WriteIndexPages(site);
    if (!site.Failed() && target.progress) target.progress(LangText(kFinishedText));
    return result;
}

}  // namespace kinreed
