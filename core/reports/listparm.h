#pragma once
// The report job: what the caller asks a report to print and the state the report window,
// its builder and the report objects share while it runs. The program has one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/canvas.h"
#include "check/datachecks.h"
#include "reports/printerdevice.h"
#include "reports/printmargins.h"

namespace kinreed {

class tperson;

// Report kinds the skeleton itself treats apart.
inline constexpr int32_t kBookReport = 14;
inline constexpr int32_t kClosingIndexReport = 97;

// One thing to print: a person, or a shared record for the shared-data kinds, under its sort key.
struct JobItem {
    std::string Key;
    tperson* Person = nullptr;
    int32_t SharedRecord = 0;
};

// How the report window shows the pages.
struct PreviewGeometry {
    int32_t BoxHeight = 0;
    int32_t BoxWidth = 0;
    int32_t BorderX = 0;
    int32_t BorderY = 0;
    int32_t OffsetX = 0;
    int32_t Mode = 0;  // 0 fits the page width, 1 the whole page
    double ScaleX = 0;
    double ScaleY = 0;
};

struct tlistparm {
    static constexpr int kOptionCount = 36;
    static constexpr size_t kMaxCaption = 80;

    // Margins of the profile's first margin record, the one of the lists.
    tlistparm();

    PrintMargins Margins;
    PageGeometry Paper;      // the printer's page
    int32_t BodyBottom = 0;  // device units
    int32_t Kind = 0;
    int32_t BodyTop = 0;     // device units, set at each page start
    int32_t Scope = 0;
    int32_t PageTotal = 0;   // exact or estimated
    int32_t ItemIndex = 1;   // 1-based: the next item to print
    int32_t SortOrder = 0;
    int32_t FirstPageNumber = 1;
    int32_t Page = 0;        // the page being produced, the first is 1
    PreviewGeometry Preview;
    int32_t SharedDataKind = 0;  // 1 places, 2 sources, 3 notes
    int32_t LineHeight = 0;  // device units
    tperson* StartPerson = nullptr;
    tperson* CurrentPerson = nullptr;
    std::vector<JobItem> Items;
    std::vector<JobItem> IndexItems;  // the persons of a closing name index, when there is one
    // The printed lists (kinds 93 and 94): the calling window's entries as it shows them.
    std::vector<std::string> Lines;
    // The findings of a validation run (kind 98), in the order they were found.
    std::vector<ValidationProblem> Findings;
    bool Building = false;            // preview pages are being built in the background
    bool AllShared = false;
    std::string LowerLetters;  // initial-letter limits of the indexes, two characters each
    std::string UpperLetters;
    double FontScale = 1;      // vertical printer resolution / vertical screen resolution
    bool HeaderTitle = false;
    bool HeaderPageNumber = false;
    bool HeaderDate = false;
    bool ClosingIndex = false;    // a closing name index follows the list (di4)
    // The book has added its persons to the closing index; a rebuild or a print of the
    // same book adds none again. Cleared when a new list is set up.
    bool IndexCollected = false;
    // The picture mosaic: the side of a cell in millimetres and which pictures it shows.
    int32_t MosaicCellMm = 30;
    bool MosaicPersonPictures = true;
    bool MosaicFamilyPictures = true;
    Canvas* PageCanvas = nullptr;  // the canvas of the page being drawn

    const std::string& Caption() const { return caption_; }
    // Cut to 80 characters; the title of the report kinds 91 to 94.
    void SetCaption(std::string_view caption);
    bool Option(int n) const;  // 1..36
    void SetOption(int n, bool on);
    bool AnyHeader() const { return HeaderTitle || HeaderPageNumber || HeaderDate; }
    // Takes the printer's page and puts the body bottom above the bottom margin.
    void SetPaper(const PageGeometry& paper);

private:
    std::string caption_;
    std::array<bool, kOptionCount> options_{};
};

// The program's report job.
tlistparm& Job();

}  // namespace kinreed
