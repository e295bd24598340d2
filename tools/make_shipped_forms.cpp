// Writes the forms the program ships with into the program folder: a person sheet, a family
// group sheet and an ancestor card. Their titles and labels are the language file's texts.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/langtext.h"
#include "designer/formentries.h"
#include "designer/formfile.h"

namespace {

using namespace kinreed;

// Builds three forms from objects placed on a grid of columns and rows, and saves each as a form
// file in the program folder. The language file has to be loaded first, because titles and labels
// are fetched from it by number while a form is being built. Each form function creates a
// FormBuilder, whose constructor already places the title, the rule and the footer, then adds the
// body and saves. The body starts at row 7, or with headings just above it, and stays above the
// stop row.
constexpr int kRowsPerPage = 148;  // A4 portrait
constexpr int kStopRow = 136;
constexpr int kLabelColumn = 0, kValueColumn = 14, kPlaceColumn = 29, kLineWidth = 80;
constexpr int kLine = 2;  // rows a line of 9-point text takes

// Labels of the fixed-text list.
enum Label { kName = 304, kBorn = 305, kChristened = 306, kDied = 307, kBuried = 308, kFather = 310, kMother = 311,
             kMarried = 312, kSpouse = 313, kChildren = 314, kOccupation = 315, kNotes = 317, kPage = 320 };
constexpr int kFirstRelativeText = 1290;
constexpr int kPersonSheetText = 2204, kFamilySheetText = 2205, kAncestorCardText = 2206;

// Holds one form while it is being built. Put moves an object into the form and returns a
// reference to it, so callers set special fonts or heights after placing. Changes made beforehand
// are mostly lost, because Put replaces the font.
class FormBuilder {
public:
    explicit FormBuilder(int titleText) {
        form_.Header.Title = LangText(titleText);
        form_.Header.FirstRegionRow = 7;
        // 148 - 136 - 1 leaves 11 rows below the stop row, which the footer uses.
        form_.Header.RowsBelowStop = kRowsPerPage - kStopRow - 1;
        form_.Header.StopRow = kStopRow;
        // The font must be set before Title is called, since Put copies it into each object that
        // is not a marker.
        font_.Size = 9;
        form_.Header.DefaultFont = font_;
        Title(LangText(titleText));
    }

    tmotherobject& Put(std::unique_ptr<tmotherobject> object, int column, int row, int width, int height) {
        // Markers keep the font they were made with. Other objects get the form's font, with only
        // weight, line width and format carried over from their own.
        object->Font = object->IsMarker() ? object->Font : Font(object->Font);
        object->Column = column;
        object->Row = row;
        object->Width = width;
        object->Height = height;
        return form_.Objects.Add(std::move(object));
    }
    ttextobject& Text(const std::string& text, int column, int row, int width = kValueColumn - 1) {
        return static_cast<ttextobject&>(Put(std::make_unique<ttextobject>(text), column, row, width, kLine));
    }
    void Label(int text, int row) { Text(LangText(text), kLabelColumn, row); }
    tpdatobject& Field(int code, int column, int row, int width, int relative = 1) {
        auto& field = static_cast<tpdatobject&>(Put(std::make_unique<tpdatobject>(2, code, ""), column, row, width, kLine));
        // The relative is set after Put, which would otherwise overwrite it with the one in the
        // form's font.
        field.Font.Relative = relative;
        return field;
    }
    // A label, a date and a place on one row.
    void Event(int label, int dateCode, int row, bool hideWhenEmpty, int relative = 1) {
        // The marker shares the row with the label and fields and goes into the form ahead of
        // them.
        if (hideWhenEmpty) LineFree(row);
        Label(label, row);
        Field(dateCode, kValueColumn, row, kPlaceColumn - kValueColumn - 1, relative);
        // An event's place has the code right after its date, so date code 2 brings place code 3.
        // The date is 29 - 14 - 1 = 14 columns wide, which leaves one free before the place.
        Field(dateCode + 1, kPlaceColumn, row, kLineWidth - kPlaceColumn, relative);
    }
    void LineFree(int row) { Put(std::make_unique<tlinefreeobj>(), 0, row, 1, 1); }
    void Rule(int row) { Put(std::make_unique<tframeobject>(5, kLineCode, "Line"), 0, row, kLineWidth, 1).Font.Weight = 0; }
    tframeobject& Box(int column, int row, int width, int height) {
        return static_cast<tframeobject&>(Put(std::make_unique<tframeobject>(5, kRectangleCode, "Frame"), column, row, width, height));
    }
    // A repeat group from `startRow` to `endRow`.
    void Group(int startType, int startRow, int endRow) {
        // The end marker is made from the start marker, so the start has to be in the form first.
        // The end then needs only its own row.
        auto& start = static_cast<tlinefreeobj&>(Put(NewFormObject(startType), 0, startRow, 1, 1));
        form_.Objects.Add(NewRepeatEnd(start)).Row = endRow;
    }
    void Footer() {
        Rule(kStopRow + 2);
        Text(LangText(kPage), 62, kStopRow + 3, 6);
        Field(86, 68, kStopRow + 3, 12);
    }
    template <class Object>
    Object& Bold(Object& object, int size) {
        // Works on an object already placed, because Put sets the size back to 9. Returning the
        // same type lets the caller go on to change fields such as Height.
        object.Font.Weight = kBoldWeight;
        object.Font.Size = static_cast<int16_t>(size);
        return object;
    }
    bool Save(const std::string& path) {
        const FormOutcome outcome = SaveFormFile(path, form_);
        if (!outcome.ok) std::cerr << outcome.message << "\n";
        return outcome.ok;
    }

private:
    FormFont Font(const FormFont& made) const {
        FormFont font = font_;
        font.Weight = made.Weight;
        font.LineWidth = made.LineWidth;
        font.Format = made.Format;
        return font;
    }
    void Title(const std::string& title) {
        // A 16-point line needs more than the usual two rows. With a height of 4 the title takes
        // rows 1 to 4, just above the rule in row 5.
        Bold(Text(title, 0, 1, 60), 16).Height = 4;
        auto& today = Field(85, 62, 1, 18);
        today.Font.Format = kDefaultFormat | kFormatRight;
        Rule(5);
        Footer();
    }

    FormDocument form_;
    FormFont font_;
};

bool PersonSheet(const std::string& path) {
    FormBuilder form(kPersonSheetText);
    form.Label(kName, 7);
    form.Bold(form.Field(1, kValueColumn, 7, 46), 11);
    // The picture takes columns 64 to 79 and rows 7 to 26. The name, occupation and parent fields
    // end by column 62, and the family group's first line in row 27 comes right below it.
    form.Put(std::make_unique<tpdatobject>(6, kPersonPictureCode, ""), 64, 7, 16, 20);
    form.Event(kBorn, 2, 10, false);
    form.Event(kChristened, 4, 12, true);
    form.Event(kDied, 6, 14, true);
    form.Event(kBuried, 8, 16, true);
    form.LineFree(18);
    form.Label(kOccupation, 18);
    form.Field(11, kValueColumn, 18, 48);
    form.Label(kFather, 21);
    form.Field(62, kValueColumn, 21, 48);
    form.Label(kMother, 23);
    form.Field(63, kValueColumn, 23, 48);
    form.Group(kFamilyRepeatType, 26, 33);
    form.Label(kSpouse, 27);
    form.Bold(form.Field(1, kValueColumn, 27, 50), 9);
    form.Event(kMarried, 55, 29, false);
    form.Field(57, kPlaceColumn, 29, kLineWidth - kPlaceColumn);
    form.Label(kChildren, 31);
    form.Field(58, kValueColumn, 31, 40);
    form.Field(60, 56, 31, 24);
    form.LineFree(35);
    form.Label(kNotes, 35);
    form.Field(18, kValueColumn, 35, kLineWidth - kValueColumn);
    return form.Save(path);
}

bool FamilySheet(const std::string& path) {
    FormBuilder form(kFamilySheetText);
    form.Label(kName, 7);
    form.Bold(form.Field(1, kValueColumn, 7, 60), 11);
    form.Event(kBorn, 2, 10, false);
    form.Event(kDied, 6, 12, true);
    form.Label(kFather, 14);
    form.Field(62, kValueColumn, 14, 48);
    form.Label(kMother, 16);
    form.Field(63, kValueColumn, 16, 48);
    form.Group(kFamilyRepeatType, 19, 35);
    // Fourteen rows from row 20 end at row 33, which keeps the box between the group's markers in
    // rows 19 and 35.
    form.Box(0, 20, kLineWidth, 14);  // grows with the children
    form.Label(kSpouse, 21);
    form.Bold(form.Field(1, kValueColumn, 21, 50), 9);
    form.Event(kBorn, 2, 23, false);
    form.Event(kDied, 6, 25, true);
    form.Event(kMarried, 55, 27, false);
    form.Field(57, kPlaceColumn, 27, kLineWidth - kPlaceColumn);
    form.Label(kChildren, 29);
    // This group is nested: both of its markers lie within the rows of the family group, so the
    // children repeat inside each family.
    form.Group(kChildRepeatType, 30, 32);
    form.Field(1, 2, 31, 30);
    form.Field(2, 33, 31, 14);
    form.Field(3, 48, 31, 31);
    // Row 33 is also the last row of the box, 20 + 14 - 1.
    form.Rule(33);  // hidden under the box's bottom when there is no child
    return form.Save(path);
}

// "Father (2)" without its number.
std::string RelativeName(int relative) {
    // Relatives count from 1, so relative 1 has text 1290. The search runs from the end and
    // removes only the last bracket, and a text without one is returned whole.
    std::string name = LangText(kFirstRelativeText + relative - 1);
    const size_t bracket = name.rfind(" (");
    return bracket == std::string::npos ? name : name.substr(0, bracket);
}

bool AncestorCard(const std::string& path) {
    FormBuilder form(kAncestorCardText);
    form.Text(LangText(kName), 24, 6, 30);  // headings in the header, above the columns
    form.Text(LangText(kBorn), 58, 6, 10);
    form.Text(LangText(kDied), 70, 6, 10);
    int row = 9;
    // Each generation starts at twice the number of the one before: 1, then 2 to 3, 4 to 7 and 8
    // to 15. That makes 15 lines of two rows with one spare row after each generation, so the
    // generations begin at rows 9, 12, 17 and 26.
    for (int generation = 0, first = 1; generation < 4; ++generation, first *= 2) {
        for (int relative = first; relative < 2 * first; ++relative, row += kLine) {
            // This reference is used again after the name field has been added, so objects must
            // stay where they are while the form's list grows.
            auto& label = form.Text(RelativeName(relative), 0, row, 23);
            auto& name = form.Field(1, 24, row, 33, relative);
            if (relative == 1) {
                form.Bold(label, 9);
                form.Bold(name, 9);
            }
            form.Field(2, 58, row, 11, relative);
            form.Field(6, 70, row, 11, relative);
        }
        row += 1;
    }
    return form.Save(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-shipped-forms LANGUAGE-FILE PROGRAM-FOLDER\n";
        return 2;
    }
    if (!LoadLanguageFile(argv[1])) return 1;
    const std::string folder = std::string(argv[2]) + "/";
    // Writing stops at the first form that fails. Forms saved before it stay in the folder, and
    // the exit code is 1.
    const bool written = PersonSheet(folder + "PERSON.KRF") && FamilySheet(folder + "FAMILY.KRF") &&
                         AncestorCard(folder + "ANCESTOR.KRF");
    return written ? 0 : 1;
}
