/*
 * Supplies the designer's source lists and turns a chosen entry into a form object. Fixed texts
 * become text objects directly, while the other entries are first parsed into kind, code and
 * label. The first three characters then pick an element's class, and whatever is not a special
 * element becomes a data object.
 */
#include "designer/formentries.h"

#include "app/textutil.h"

namespace kinreed {

namespace {

constexpr int kRepeatEndDropRows = 5;

// Both ends are included, so 304 to 320 gives 17 numbers.
void AddRange(std::vector<int>& numbers, int from, int to) {
    for (int n = from; n <= to; ++n) numbers.push_back(n);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<int> FormSourceTexts(FormSource source) {
    std::vector<int> numbers;
    switch (source) {
        case FormSource::FixedTexts: AddRange(numbers, 304, 320); break;
        case FormSource::PersonData: AddRange(numbers, 327, 361); AddRange(numbers, 364, 369); break;
        case FormSource::FamilyData:
            AddRange(numbers, 371, 373);
            AddRange(numbers, 384, 403);
            AddRange(numbers, 405, 411);
            break;
        case FormSource::Elements: AddRange(numbers, 417, 425); break;
    }
    return numbers;
}

std::optional<FormEntry> ParseFormEntry(int textNumber, std::string_view text) {
    // Counting starts after the kind digit, so the limits 3 and 6 on end mean two to five code
    // digits. For "0140First name" end is 4, the code is 140 and the label is "First name". An
    // empty text is refused before its first character is looked at.
    size_t end = 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    int code = 0;
    if (text.empty() || !IsDigit(text[0]) || end < 3 || end > 6 || !ParseInt(text.substr(1, end - 1), code))
        return std::nullopt;
    return FormEntry{textNumber, text[0], code, std::string(text.substr(end))};
}

std::unique_ptr<tmotherobject> NewObjectFromEntry(FormSource source, std::string_view text, const FormFont& font) {
    std::unique_ptr<tmotherobject> object;
    if (source == FormSource::FixedTexts) {
        object = std::make_unique<ttextobject>(std::string(text));
        object->Font = font;
        return object;
    }
    const std::optional<FormEntry> entry = ParseFormEntry(0, text);
    if (!entry) return nullptr;
    // The kind digit and the first two code digits together: "392" is kind digit 3 with a code
    // beginning 92.
    const std::string_view head = text.substr(0, 3);
    if (source == FormSource::Elements) {
        // The three markers return at once and so skip the font handling below.
        if (head == "392") return std::make_unique<tlinefreeobj>();
        if (head == "393") return std::make_unique<tfrepeatobject>();
        if (head == "394") return std::make_unique<tcrepeatobject>();
        if (head == "387" || head == "389") object = std::make_unique<tframeobject>(entry->Kind(), entry->code, entry->label);
        if (head == "490") object = std::make_unique<tlogoobject>();
        if (head == "591") object = std::make_unique<tlongobject>();
    }
    if (!object) object = std::make_unique<tpdatobject>(entry->Kind(), entry->code, entry->label);
    // The object keeps what its kind sets about the font: a frame's stretch and line width, a picture's centring.
    const FormFont made = object->Font;
    object->Font = font;
    if (object->TypeCode() == kFrameType) {
        object->Font.Weight = made.Weight;
        object->Font.LineWidth = made.LineWidth;
    }
    if (object->TypeCode() == kLogoType || (object->TypeCode() == kDataType && static_cast<tpdatobject&>(*object).IsPicture()))
        object->Font.Format = made.Format;
    return object;
}

std::unique_ptr<tlinefreeobj> NewRepeatEnd(tlinefreeobj& start) {
    std::unique_ptr<tlinefreeobj> end;
    if (start.TypeCode() == kFamilyRepeatType) end = std::make_unique<tfrepeatstop>();
    else end = std::make_unique<tcrepeatstop>();
    end->Column = start.Column;
    end->Row = start.Row + kRepeatEndDropRows;
    // The two point at each other without owning. Both must stay at the same address, which holds
    // for the end when its unique_ptr is moved into a list.
    end->Partner = &start;
    start.Partner = end.get();
    return end;
}

}  // namespace kinreed
