#pragma once
// What the report kinds share on top of the skeleton: their title, the names and page
// stamps of the persons they print, the title box of the sheets and framed pictures.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/person.h"
#include "reports/adoptions.h"
#include "reports/reportpictures.h"
#include "reports/skelprint.h"

namespace kinreed {

// Full name, with the person number after it when the job asks for numbers (option 1).
std::string DisplayNameFor(const tlistparm& job, const tperson& person);

class tkindreport : public tskelprint {
public:
    tkindreport(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages,
                ReportPictures pictures = {});

    std::string ReportTitle() const override;

    // Rich text from the next line on, when there is any, up to `right`; false when the
    // report had to stop on the way.
    bool RichTextBelow(int column, const std::string& text, int32_t right);
    // The persons whose adoptive father or mother the person is, in list order.
    const std::vector<const tperson*>& AdoptedChildrenOf(const tperson& person);

protected:
    // The start of every page: the skeleton's, the kind's columns, the header and what
    // the kind puts below it.
    void StartKindPage(int32_t page);
    virtual void SetColumns() {}
    virtual void BelowHeader() {}

    std::string DisplayNameOf(const tperson& person) const { return DisplayNameFor(job_, person); }
    int32_t ItemCount() const { return static_cast<int32_t>(job_.Items.size()); }
    // The person of item `index`, counted from 1.
    tperson& ItemPerson(int32_t index) const;
    // The page the person is printed on, which the closing name index shows.
    void StampPage(tperson& person) const { person.PageStamp = job_.Page; }
    // A new line under a rounded shaded band, the person's name in bold at column 0; the
    // person's page is stamped. False when the report had to stop.
    bool ShadedNameLine(tperson& person);
    // Width of a text in the normal font.
    int NormalWidth(std::string_view text);
    // The large shaded box at the top of a sheet from `left` to 5 mm short of the right
    // edge, three lines high, with `text` centred in it; the lines go on below it. In RTF
    // a centred title paragraph.
    void TitleBox(int32_t left, std::string_view text);
    // Picture `number` in `rect` and a black frame drawn as `frame`; false, with no frame,
    // when the picture cannot be drawn.
    bool FramedPicture(int32_t number, const CanvasRect& rect, const CanvasRect& frame);
    // The frame `frameX` and `frameY` units outside the picture.
    bool FramedPicture(int32_t number, const CanvasRect& rect, int frameX, int frameY);
    // The columns of a person's lines: column 0 `firstMm` in, the labels `labelGapMm`
    // further, the values after the width of `labelSample`, the places after a date's.
    void SetPersonColumns(int firstMm, int labelGapMm, std::string_view labelSample);
    // Whether a number fits in `column` of a run of columns ending at `lastColumn`: the
    // column after it still lies within the right edge.
    bool ColumnFits(int column, int lastColumn) const;

    const ReportPictures pictures_;

private:
    std::unique_ptr<AdoptedChildrenIndex> adoptions_;  // made when first asked
};

}  // namespace kinreed
