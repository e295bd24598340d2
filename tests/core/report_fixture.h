#pragma once
// The report kinds run as the report window builds its preview, on the fake printer's
// paper (ten device units to the millimetre). The body runs from 200 to 2300, lines are
// 60 apart (35 to a page without header), the normal font is 50 high and every character
// 25 wide (50 in the large font). Pictures named drawable draw; the others fail.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/personfields.h"
#include "printout_fixture.h"
#include "reports/makereport.h"
#include "test_database.h"

namespace kinreed::test {

// A preview page that can draw some of the library's pictures.
class ReportPage : public RecordedPage {
public:
    class PictureCanvas : public RecordingCanvas {
    public:
        PictureCanvas(const std::set<int32_t>& drawable) : RecordingCanvas(FakePrinter::kPixelsPerInch), drawable_(drawable) {}
        bool DrawPicture(int32_t number, const CanvasRect& rect) override {
            RecordingCanvas::DrawPicture(number, rect);
            return drawable_.contains(number);
        }

    private:
        const std::set<int32_t>& drawable_;
    };

    explicit ReportPage(const std::set<int32_t>& drawable) : drawable_(drawable) {}
    Canvas& Open() override {
        canvas = std::make_unique<PictureCanvas>(drawable_);
        return *canvas;
    }
    void Close() override {}

    std::unique_ptr<PictureCanvas> canvas;

private:
    const std::set<int32_t>& drawable_;
};

// One line of a page: its top and the texts on it by their left.
struct PrintedLine {
    int y = 0;
    std::map<int, std::string> texts;
    bool operator==(const PrintedLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PrintedLine& line) {
    out << line.y << ":";
    for (const auto& [x, text] : line.texts) out << " " << x << "=" << text;
    return out;
}

class KindReportTest : public ReportFixture {
protected:
    static constexpr int kBodyBottom = 2300;
    static constexpr int kLeft = 200;  // the left margin

    KindReportTest() : savedDateFormat_(Profile().DateFormat()), savedNumbers_(Profile().ShowRecordNumbers()) {
        job.Margins.SetBottom(20);
        job.SetPaper(FakePrinter().geometry);
        Profile().SetDateFormat(2);  // dd-mm-yyyy
        Profile().SetOptionFlag(7, false);
        SetLanguageTexts({{41, "Name index "},  {71, "Ancestor no."}, {144, "Person sheet "}, {145, "Person list "},
                          {146, "Research sheet "}, {147, "Missing "},   {148, "Index "},      {149, "Descendants "},
                          {150, "Blank sheets"}, {152, "for the ancestors of "}, {153, "for "}, {154, "for all"},
                          {155, "Page "},        {156, "Sex"},          {157, "Male"},        {158, "Female"},
                          {159, "Born"},         {160, "Christened"},   {161, "Died"},        {162, "Buried"},
                          {163, "Religion"},     {164, "Occupation"},   {165, "Ref."},        {166, "Married"},
                          {169, "Address"},      {170, "Note"},         {171, "Father:"},     {172, "Mother:"},
                          {173, "Adoptive father"}, {174, "Adoptive mother"}, {176, "Children"}, {178, "Source"},
                          {180, "Family group "}, {182, "Their children"}, {183, "Mosaic "},  {184, "Age"},
                          {185, "Siblings"},     {224, "No."},          {225, "Name"},        {226, "Father"},
                          {227, "Mother"},       {228, "Spouses"},      {229, "Children:"},   {300, "Adopted"},
                          {1677, "date"},        {1678, "place"},       {1679, "source"},      {490, "Relation"},
                          {491, "Marriage"},     {496, "Not ended"},    {497, "Divorce"},     {812, "Places "},       {814, "Family book "},
                          {949, "Private"},      {1670, "Places "},     {1671, "Sources "},   {1672, "Notes "},
                          {1676, "Shared note"}});
    }
    ~KindReportTest() override {
        Profile().SetDateFormat(savedDateFormat_);
        Profile().SetOptionFlag(7, savedNumbers_);
    }

    // The persons as the job's items, in this order.
    void Items(std::initializer_list<tperson*> persons) {
        job.Items.clear();
        for (tperson* person : persons) job.Items.push_back({FullName(*person), person, 0});
    }
    void Options(std::initializer_list<int> options) {
        for (int option : options) job.SetOption(option, true);
    }

    // Builds the preview of the job's kind, at most `limit` pages.
    void Run(int32_t limit = 20) {
        pages_ = std::make_unique<PreviewPages>(
            limit, [this] { return std::make_unique<ReportPage>(drawable); }, host);
        report_ = MakeReport("Person-print", job, db, *pages_, pictures);
        ASSERT_TRUE(report_);
        RunReport(*report_, job);
    }

    int32_t PagesBuilt() const {
        int32_t built = 0;
        while (pages_->IsReady(built + 1)) ++built;
        return built;
    }
    const RecordingCanvas& Page(int32_t page) const {
        return *dynamic_cast<const ReportPage&>(pages_->Slot(page)).canvas;
    }
    // The texts of a page line by line, from the top. Rich text draws its words one by one,
    // unclipped; those drawn end to end read as one text.
    std::vector<PrintedLine> Lines(int32_t page) const {
        std::map<int, PrintedLine> byTop;
        std::map<int, std::pair<int, int>> lastPiece;  // by top: its left and where it ended
        for (const DrawnText& text : Page(page).texts) {
            PrintedLine& line = byTop[text.y];
            line.y = text.y;
            const auto last = lastPiece.find(text.y);
            const bool goesOn = !text.clip && last != lastPiece.end() && last->second.second == text.x;
            const int left = goesOn ? last->second.first : text.x;
            line.texts[left] += text.text;
            if (!text.clip)
                lastPiece[text.y] = {left, text.x + static_cast<int>(text.text.size()) * RecordingCanvas::CharWidth(text.font)};
        }
        std::vector<PrintedLine> lines;
        for (auto& [y, line] : byTop) lines.push_back(std::move(line));
        return lines;
    }
    // The texts of all pages, one line a string: "text@x" joined by blanks.
    std::vector<std::string> Texts(int32_t page) const {
        std::vector<std::string> texts;
        for (const PrintedLine& line : Lines(page)) {
            std::string joined;
            for (const auto& [x, text] : line.texts) joined += (joined.empty() ? "" : " ") + text + "@" + std::to_string(x);
            texts.push_back(joined);
        }
        return texts;
    }
    // The first drawn text that equals `text`, on page `page`.
    const DrawnText* Find(int32_t page, const std::string& text) const {
        for (const DrawnText& drawn : Page(page).texts)
            if (drawn.text == text) return &drawn;
        return nullptr;
    }

    // The shapes of one kind ("roundrect", "fill", "rectangle") drawn on a page.
    std::vector<CanvasRect> Shapes(int32_t page, const std::string& kind) const {
        std::vector<CanvasRect> shapes;
        for (const DrawnShape& shape : Page(page).shapes)
            if (shape.kind == kind) shapes.push_back(shape.rect);
        return shapes;
    }

    std::set<int32_t> drawable;
    ReportPictures pictures;

private:
    std::unique_ptr<PreviewPages> pages_;
    std::unique_ptr<tskelprint> report_;
    int savedDateFormat_;
    bool savedNumbers_;
};

inline void AddChildTo(tfamily& family, tperson& child) {
    family.Ints[kFirstChild + family.ChildCount()] = child.ID();
    family.Ints[kChildCount] = family.ChildCount() + 1;
    child.SetInt(kPersonParentFamily, family.ID());
}

// Three generations: Karl and Maria Berg with their daughter Anna, born 01-02-1900 in
// Berlin (her source, "Church book", reads "Entry 12") and died 03-04-1970, a teacher;
// she married Hans Schulz on 05-06-1925 in Hamburg; their son Otto was born 07-08-1926.
class FamilyReportTest : public KindReportTest {
protected:
    FamilyReportTest()
        : anna(NewPerson(db, "Anna", "Berg", false, "01-02-1900", "03-04-1970")),
          karl(NewPerson(db, "Karl", "Berg", true)),
          maria(NewPerson(db, "Maria", "Berg", false)),
          hans(NewPerson(db, "Hans", "Schulz", true)),
          otto(NewPerson(db, "Otto", "Schulz", true, "07-08-1926")),
          parents(NewFamily(db, &karl, &maria, {&anna})),
          marriage(NewFamily(db, &hans, &anna, {&otto})) {
        marriage.Ints[kStartStatus] = 1;
        marriage.Events[kMarriage].Date.Set("05-06-1925");
        marriage.Events[kMarriage].Place = db.Shared.FindOrAddShared("Hamburg", kPlace);
        anna.Events[kBirth].Place = db.Shared.FindOrAddShared("Berlin", kPlace);
        const int32_t source = db.Shared.AppendShared(kSource, "Church book");
        db.Shared.SetSharedText(source, 2, "Entry 12");
        anna.Events[kBirth].Source = source;
        anna.Texts[kOccupation].Set("Teacher");
    }

    tperson& anna;
    tperson& karl;
    tperson& maria;
    tperson& hans;
    tperson& otto;
    tfamily& parents;
    tfamily& marriage;
};

}  // namespace kinreed::test
