// libFuzzer target: any bytes as a form file. A file the reader takes must save to bytes that
// read back the same, and must print on a small family without crashing or hanging; a file
// it refuses must leave the form in hand as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/canvas.h"
#include "data/database.h"
#include "designer/formfile.h"
#include "reports/formprint.h"
#include "reports/listparm.h"

namespace {

using namespace kinreed;

// Measures every character as half the font's height and draws nothing.
class MeasuringCanvas : public Canvas {
public:
    void SetFont(const CanvasFontSpec& font) override { font_ = font; }
    const CanvasFontSpec& Font() const override { return font_; }
    // At 254 units per inch one unit is a tenth of a millimetre, so the 2000 by 2500 units match
    // the 200 by 250 millimetres set in Print.
    int PixelsPerInch() const override { return 254; }
    // Height 10 gives 6 units a character. The added 1 keeps text from having no width at height
    // 1, where the half is 0.
    int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * (Height() / 2 + 1); }
    int TextHeight(std::string_view) const override { return Height(); }
    void TextOut(int, int, std::string_view) override {}
    void TextOutClipped(const CanvasRect& clip, int, int, std::string_view) override {
        // Clipped text must stay on the page that ClipRect reports. An empty clip passes, and
        // anything else outside aborts, which libFuzzer records as a crash.
        if (!clip.IsEmpty() && (clip.left < 0 || clip.top < 0 || clip.right > 2000 || clip.bottom > 2500)) std::abort();
    }
    void SetTextBackground(std::optional<Rgb>) override {}
    using Canvas::SetPen;
    void SetPen(const CanvasPen& pen) override { pen_ = pen; }
    const CanvasPen& Pen() const override { return pen_; }
    void SetBrush(std::optional<Rgb>) override {}
    std::optional<Rgb> Brush() const override { return std::nullopt; }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(const CanvasRect&) override {}
    void RoundRect(const CanvasRect&, int, int) override {}
    void Ellipse(const CanvasRect&) override {}
    void FillRect(const CanvasRect&, Rgb) override {}
    CanvasRect ClipRect() const override { return {0, 0, 2000, 2500}; }
    bool DrawPicture(int32_t, const CanvasRect&) override { return true; }

private:
    // Only a negative font height is used as a size; zero and positive ones count as 10. The limit
    // of 5000 holds a character to 2501 units, which keeps the product in TextWidth down.
    int Height() const { return font_.height < 0 ? std::min(-font_.height, 5000) : 10; }
    CanvasFontSpec font_;
    CanvasPen pen_;
};

class FewPages : public PageOutput {
public:
    // One canvas serves all pages, so font and pen carry over from one page to the next.
    Canvas& BeginPage(int32_t) override { return canvas_; }
    void EndPage(int32_t) override {}
    // Answers true from page 9 on, to bound the work one input can cause.
    bool MustStop(int32_t nextPage) override { return nextPage > 8; }

private:
    MeasuringCanvas canvas_;
};

tperson& AddPerson(Database& db, const char* first, bool male) {
    // The number Append returns finds the record again and is stored as its ID, so that slot and
    // ID agree.
    const int32_t id = db.Persons.Append(std::make_unique<tperson>());
    tperson& person = *db.Person(id);
    person.SetInt(kPersonID, id);
    person.SetInt(kPersonSex, male ? 1 : 0);
    person.Texts[kFirstName].Set(first);
    person.Events[kBirth].Date.Set("01-02-1900");
    return person;
}

// A father and mother with two children, the first of them married.
Database& Family() {
    // Filled on the first call and shared by all later inputs; the count test keeps the persons
    // from being added twice.
    static Database db;
    if (db.Persons.Count() > 0) return db;
    tperson& father = AddPerson(db, "Karl", true);
    tperson& mother = AddPerson(db, "Maria", false);
    tperson& anna = AddPerson(db, "Anna", false);
    tperson& otto = AddPerson(db, "Otto", true);
    tperson& hans = AddPerson(db, "Hans", true);
    // Enters each link from both sides, in the family record and in the persons' records.
    const auto family = [](tperson& husband, tperson& wife, std::initializer_list<tperson*> children) {
        const int32_t id = db.Families.Append(std::make_unique<tfamily>());
        tfamily& f = *db.Family(id);
        f.Ints[kFamilyID] = id;
        f.Ints[kHusband] = husband.ID();
        f.Ints[kWife] = wife.ID();
        for (tperson* spouse : {&husband, &wife}) {
            // Family numbers follow the fixed integers of a person, so the list and its count must
            // grow together.
            spouse->Ints.push_back(id);
            spouse->SetInt(kPersonFamilyCount, spouse->FamilyCount() + 1);
        }
        for (tperson* child : children) {
            // The old count picks the free slot, so it is raised afterwards: the first child goes
            // to kFirstChild + 0, the second to kFirstChild + 1.
            f.Ints[kFirstChild + f.ChildCount()] = child->ID();
            f.Ints[kChildCount] = f.ChildCount() + 1;
            child->SetInt(kPersonParentFamily, id);
        }
    };
    family(father, mother, {&anna, &otto});
    // Anna is a child in the first family and the wife in this one, so a form can meet a person
    // with both parents and a husband.
    family(hans, anna, {});
    return db;
}

// Prints the saved form for every person of the family, as the report window does.
void Print(const std::string& saved) {
    Database& db = Family();
    tlistparm job;
    job.SetPaper({2000, 2500, 200.0, 250.0});
    job.Kind = 11;
    auto form = std::make_shared<FormDocument>();
    // The caller has already read these same bytes successfully, so a refusal here means the
    // reader is not consistent.
    if (!ReadForm(saved, *form).ok) std::abort();
    job.Form = form;
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) job.Items.push_back({"", db.Person(n), 0});
    FewPages pages;
    tformprint report("Form", job, db, pages);
    job.Page = 1;
    // The first page is begun before StartPrint; the test inside the loop keeps it from being
    // begun a second time.
    report.BeginPage();
    report.StartPrint();
    do {
        if (job.Page > 1) report.BeginPage();
        report.PrintPage(job.Page);
        report.EndPage();
    } while (report.HasPage(job.Page));
    report.FinishPrint();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FormDocument form;
    // Marks the form, so that a refused read which changed the title shows up below.
    form.Header.Title = "untouched";
    if (!ReadForm(bytes, form).ok) {
        // A new form is expected to hold two objects, so another count after a refusal means the
        // reader altered it.
        if (form.Header.Title != "untouched" || form.Objects.Count() != 2) std::abort();
        return 0;
    }
    const std::string saved = WriteForm(form);
    FormDocument again;
    // The saved bytes may differ from the input, so the comparison is between the first and the
    // second save.
    if (!ReadForm(saved, again).ok || WriteForm(again) != saved) std::abort();
    // Prints what WriteForm produced, which puts the saved form to use as well as the reader.
    Print(saved);
    return 0;
}
