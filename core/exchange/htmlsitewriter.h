#pragma once
// What the pages of one site export share while they are written: the database, the
// choices, the persons' places, the filled fragments, the links between pages, the
// pictures already written and the files; the first file that fails stops the site.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "exchange/htmlfragments.h"
#include "exchange/htmlsite.h"

namespace kinreed {

class Database;
class tperson;
struct HtmlExportSettings;
struct HtmlSitePlan;

std::string PersonPageName(int32_t page);
std::string SharedPageName(int32_t record);
std::string IndexPageName(int number);

class HtmlSiteWriter {
public:
    HtmlSiteWriter(const Database& db, const HtmlExportSettings& settings, const HtmlSitePlan& plan,
                   const HtmlSiteTarget& target, HtmlSiteResult& result);

    const Database& db;
    const HtmlExportSettings& settings;
    const HtmlSitePlan& plan;

    void Append(std::string& page, int n, std::initializer_list<HtmlValue> values = {}) const {
        fragments_.Append(page, n, values);
    }
    // The head of a page and the opening of its body; a page with a title names it in the head.
    void OpenPage(std::string& page, const std::string* title) const;
    // The rule, the footer and the end of a page.
    void CloseWithFooter(std::string& page) const;

    // The person's name linked to its place on its page; the bare name for a person on no
    // page; empty for no person.
    std::string PersonLink(int32_t person) const;

    // Person field 2, 4, 6 or 8 (a date) as a section shows it: the text, "-" when it is empty or
    // when the person is living and living persons' data is hidden.
    std::string PersonDate(const tperson& person, int field, bool withSymbol) const;
    // Whether a person field is shown: its data list entry is checked and the field is not empty.
    bool FieldShown(const tperson& person, int field) const;

    // The references of a person that the picture categories choose, in their order.
    std::vector<int32_t> ChosenPictures(const tperson& person);
    // One table row of pictures, each written into the folder the first time it is shown.
    // Nothing for no pictures.
    void AppendPictureRow(std::string& page, const std::vector<int32_t>& pictures, std::string_view caption);

    // Shared records linked so far (used flags) and those whose page is written.
    std::vector<bool> sharedUsed;
    std::vector<bool> sharedPageWritten;

    // Writes a file of the site; false once any file has failed.
    bool WriteFile(const std::string& name, std::string_view bytes);
    bool Failed() const { return result_.outcome != HtmlSiteResult::Outcome::Built; }
    HtmlSiteResult& Result() { return result_; }

private:
    HtmlFragments fragments_;
    const HtmlSiteTarget& target_;
    std::string folder_;  // with its trailing separator
    HtmlSiteResult& result_;
    std::unordered_set<int32_t> picturesTried_;  // each picture is written once
};

// The folder with a trailing separator.
std::string FolderWithSeparator(const std::string& folder);

}  // namespace kinreed
