#pragma once
// Form printing (kind 11): the user's form for each person of the list. The header and
// footer rows frame every page; the person region between the markers is printed for one
// person a page, or for one person after the other when the form runs on. Rows grow with
// long texts and repeat per marriage or child; a person too long for the page goes on
// where it stopped on the next.
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "designer/formgrid.h"
#include "reports/formfields.h"
#include "reports/kindreport.h"

namespace kinreed {

struct FormDocument;
class tmotherobject;
class tframeobject;
class tlongobject;
class tpdatobject;
class ttextobject;

class tformprint : public tkindreport {
public:
    tformprint(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages,
               const ReportPictures& pictures = {});

    void PrintPage(int32_t page) override;

private:
    enum class Pass { Header, Region };
    static constexpr int kRelatives = 32;  // numbers 1..31

    struct OpenFrame {
        const tframeobject* frame = nullptr;
        int32_t top = 0;  // where it began, as a position of the pass
    };

    // Everything one pass over the objects works with; reset at the start marker.
    struct Run {
        Pass pass = Pass::Header;
        tperson* person = nullptr;
        std::array<const tperson*, kRelatives> relatives{};
        int32_t origin = 0;  // device y of the region's first row for this person
        int32_t scroll = 0;  // the person's height printed on earlier pages
        int rowShift = 0;
        int lastRow = INT_MIN;
        int pendingRows = 0;
        bool lineFreeOpen = false;
        int lineFreeRow = 0;
        std::vector<const tmotherobject*> held;
        bool heldHasValue = false;
        bool familyActive = false;
        std::vector<const tfamily*> marriages;
        size_t marriage = 0;
        bool childActive = false;
        std::vector<const tperson*> children;
        size_t child = 0;
        std::vector<OpenFrame> openFrames;
        bool overflow = false;
        int32_t nextScroll = INT32_MAX;
        int32_t bottom = 0;  // the lowest position the person's objects reach
    };

    enum class Fit { Draw, Skip, Overflow };

    // Prints every object of the pass's rows for `person`; false when an object ran past
    // the region's bottom, the person then goes on at run_.nextScroll.
    bool RunObjects(Pass pass, tperson& person, int32_t origin, int32_t scroll);
    void StartPerson();
    void TrackRow(int row);
    void ResolveLineFree(int nextRow);
    void CloseFrames(int row, bool all);
    void PrintObject(const tmotherobject& object);
    void PrintText(const ttextobject& object, const std::vector<std::string>& lines, bool wrap);
    void PrintPicture(const tmotherobject& object, int32_t number, bool framed);
    void DrawFrame(const tframeobject& frame, int32_t top, int32_t bottom);
    // Whether the object's value is not empty: what a line-free row asks.
    bool HasValue(const tmotherobject& object);
    std::vector<std::string> DataLines(const tpdatobject& object);
    int32_t PictureOf(const tpdatobject& object);

    bool InPass(int row) const;
    bool InGroupWithout() const;
    FormFieldScope ScopeFor(const tmotherobject& object) const;
    const tfamily* CurrentFamily() const;
    // The position of row `row` in the pass: device y in the header pass, the distance from
    // the person's first region row in the region pass.
    int32_t PositionOfRow(int row) const;
    int32_t YOf(int32_t position) const;
    Fit FitOf(int32_t top, int32_t bottom);
    CanvasRect ClipBand() const;
    CanvasRect ObjectRect(const tmotherobject& object, int columns, int rows) const;
    int32_t FormX(int column) const;
    Canvas& Sheet() const { return *job_.PageCanvas; }

    const FormDocument* form_ = nullptr;
    FormGrid grid_;
    int32_t regionTop_ = 0;
    int32_t regionBottom_ = 0;
    int32_t formLeft_ = 0;
    int stopRow_ = 0;
    bool continuing_ = false;
    int32_t continuedScroll_ = 0;
    Run run_;
};

}  // namespace kinreed
