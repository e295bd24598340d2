/*
 * Builds each person's paragraph as RTF in buffer_ and then lays it out or hands it to the RTF
 * writer. ParagraphOf resets the buffer and style, then runs Narrative for the person and Children
 * for the next generation; Narrative and Marriages call each other for spouses. Append is the
 * single place where a change of style is turned into control words, so style_ and italic_ must
 * match what the buffer holds. While names are written, persons are stamped with the current page
 * and, if a closing index is being collected, added to it.
 */
#include "reports/book.h"

#include <algorithm>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/rtfreader.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/familyops.h"
#include "data/nameindex.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "reports/noteprinttext.h"
#include "reports/ownfamilies.h"
#include "reports/pagelabel.h"
#include "reports/reportpictures.h"
#include "reports/rtfgen.h"
#include "reports/rtfnotebody.h"

namespace kinreed {

namespace {

constexpr int kGenerationText = 856, kChildrenText = 176, kSonOfText = 751, kDaughterOfText = 752, kAndText = 733;
constexpr int kBookNumberField = 29, kPublicNoteField = 18, kPrivateNoteField = 42;
constexpr int kNumbersOption = 1, kPublicNoteOption = 14, kPrivateNoteOption = 16, kPictureOption = 17;
constexpr int kMarriageWord = 13;
constexpr int kMarriageDate = 1, kMarriagePlaceWithId = 502;
constexpr int kIndexKeyKind = 8;
constexpr int kPicturePattern = 1;
constexpr int kPictureIndentMm = 4;
constexpr int kLinesAbovePicture = 4, kLinesBesidePictureTop = 3;

// The dated events of the narrative: option, the profile's word, date field, place field.
struct BookEvent {
    // For a text fact, date holds the field's number and place is unused.
    int option;
    int word;
    int date;
    int place;
};
// Birth stands apart from the later events because it is printed in every mode, even the shortest.
constexpr BookEvent kBirthEvent{4, 0, 2, 503};
// The first row reads: if option 5 is on, print fields 4 and 505 after word 1 of the profile.
constexpr BookEvent kLaterEvents[] = {{5, 1, 4, 505}, {6, 2, 6, 507}, {7, 3, 8, 509}, {8, 7, 30, 531}, {9, 8, 32, 533}};
// The text fields of the narrative: option, word, field.
constexpr BookEvent kTextFacts[] = {{11, 10, 10, 0}, {12, 11, 11, 0}, {13, 12, 12, 0},
                                    {18, 4, 13, 0},  {19, 5, 14, 0},  {20, 6, 15, 0}};

}  // namespace

void tbook::StartPrint() {
    tskelprint::StartPrint();
    // A new run must print the first generation heading again, even if the previous run ended in
    // that generation.
    lastGeneration_ = 0;
}

void tbook::FinishPrint() {
    // A preview that stopped early leaves the rest of the persons to a later run.
    if (CollectingIndex() && job_.ItemIndex > Count()) job_.IndexCollected = true;
    tskelprint::FinishPrint();
}

bool tbook::CollectingIndex() const { return job_.ClosingIndex && !job_.IndexCollected; }

// Keeps IndexItems sorted by key, which the binary search relies on. Two persons with equal keys
// both get an entry, the newer one in front; the same person is entered once, however often the
// book names them.
void tbook::AddToIndex(const tperson& person) {
    if (!CollectingIndex()) return;
    // The index refers to the database's own records; the report only reads them.
    tperson* entry = const_cast<tperson*>(&person);
    const std::string key = PersonSortText(db_, person, kIndexKeyKind);
    std::vector<JobItem>& index = job_.IndexItems;
    auto at = std::lower_bound(index.begin(), index.end(), key,
                               [](const JobItem& item, const std::string& k) { return item.Key < k; });
    for (auto same = at; same != index.end() && same->Key == key; ++same)
        if (same->Person == entry) return;
    index.insert(at, {key, entry, 0});
}

void tbook::Mention(const tperson& person) {
    // Persons with a generation are stamped and indexed by ParagraphOf, so a mention elsewhere
    // must not move their page.
    if (person.Generation != 0) return;
    const_cast<tperson&>(person).PageStamp = job_.Page;  // a working field, never stored
    AddToIndex(person);
}

// Passing the current style_ adds the RTF without any style words, which suits paragraph controls.
// Only plain text switches bold and italic off; bold after italic therefore writes italic again,
// and italic after bold stays bold.
void tbook::Append(int style, std::string_view rtf) {
    if (style != style_) {
        switch (style) {
            case kPlain:
                buffer_ += plainStyle_;
                italic_ = false;
                break;
            case kBold:
                buffer_ += "\\b ";
                if (italic_) buffer_ += "\\i ";
                break;
            case kItalic:
                buffer_ += "\\i ";
                italic_ = true;
                break;
            default: break;
        }
        style_ = style;
    }
    buffer_ += rtf;
}

// Use this for names, places and other data, since a brace or backslash passed to Append would be
// read as RTF.
void tbook::AppendText(int style, std::string_view text) { Append(style, RtfEscaped(text)); }

void tbook::AppendFact(int word, const std::string& value) {
    if (value.empty()) return;
    AppendText(kPlain, Profile().FieldSymbol(word) + value + ", ");
}

// A date "1850" and a place "Bergen" give the symbol followed by "1850, Bergen, ". With both
// empty, not even the symbol is written.
void tbook::AppendEvent(int word, const std::string& date, const std::string& place) {
    if (date.empty() && place.empty()) return;
    std::string text = Profile().FieldSymbol(word);
    if (!date.empty()) text += date + ", ";
    if (!place.empty()) text += place + ", ";
    AppendText(kPlain, text);
}

void tbook::AppendNote(const std::string& note) {
    if (note.empty()) return;
    // In a group of its own, so that its formatting ends with it.
    Append(kPlain, "{" + RtfNoteBody(PrintableNoteRtf(note, RichTextHalfPoints())) + "}");
}

// The mode sets how much is told. Short stops after birth, Spouse adds the later events and text
// facts, NoNotes adds the marriages, and Full adds the notes as well.
void tbook::Narrative(const tperson& person, Mode mode) {
    AppendText(kBold, FullName(person));
    AppendText(kBold, job_.Option(kNumbersOption) ? " #" + IntText(person.ID()) + "  " : std::string(" "));
    Mention(person);
    auto field = [&](int code) { return PersonFieldText(db_, person, code, false); };
    if (job_.Option(kBirthEvent.option)) AppendEvent(kBirthEvent.word, field(kBirthEvent.date), field(kBirthEvent.place));
    if (mode != Mode::Short) {
        for (const BookEvent& event : kLaterEvents)
            if (job_.Option(event.option)) AppendEvent(event.word, field(event.date), field(event.place));
        for (const BookEvent& fact : kTextFacts)
            if (job_.Option(fact.option)) AppendFact(fact.word, field(fact.date));
    }
    // Spouse mode must stay out of this condition: Marriages calls Narrative for the spouse, and
    // the two would otherwise call each other without end.
    if (mode == Mode::Full || mode == Mode::NoNotes) Marriages(person);
    if (mode != Mode::Full) return;
    if (job_.Option(kPublicNoteOption) && !field(kPublicNoteField).empty()) {
        // The public note starts a paragraph of its own; the private note follows on directly from
        // whatever stands before it.
        Append(kPlain, "\\par\\tab\\tab\\tab ");
        AppendNote(field(kPublicNoteField));
    }
    if (job_.Option(kPrivateNoteOption)) AppendNote(field(kPrivateNoteField));
}

// Writes one parenthesis for each family with a known partner, opened before the date and closed
// after the spouse's narrative and parents.
void tbook::Marriages(const tperson& person) {
    for (const tfamily* family : OwnFamilies(db_, person)) {
        const tperson* spouse = PartnerOf(db_, *family, person);
        if (!spouse) continue;
        std::string opening = " (" + Profile().FieldSymbol(kMarriageWord);
        const std::string date = FamilyFieldText(db_, *family, kMarriageDate, false);
        const std::string place = FamilyFieldText(db_, *family, kMarriagePlaceWithId, false);
        if (!date.empty()) opening += date + ", ";
        if (!place.empty()) opening += place + ", ";
        AppendText(kPlain, opening);
        Narrative(*spouse, Mode::Spouse);
        const tperson* father = FatherOf(db_, *spouse);
        const tperson* mother = MotherOf(db_, *spouse);
        // The parents are given only when both are known, because the sentence joins the two
        // names. Trailing blanks are then removed so that the closing parenthesis follows the
        // mother's name directly.
        if (father && mother) {
            AppendText(kItalic, "(" + LangText(spouse->IsMale() ? kSonOfText : kDaughterOfText) + FullName(*father));
            AppendText(kItalic, LangText(kAndText) + " " + FullName(*mother));
            while (!buffer_.empty() && buffer_.back() == ' ') buffer_.pop_back();
            Append(kPlain, ") ");
        }
        Append(kPlain, ") ");
    }
}

// Children of all the person's families are gathered first and numbered in one series, so if the
// first family has two, the second family begins at III.
void tbook::Children(const tperson& person) {
    std::vector<const tperson*> children;
    for (const tfamily* family : OwnFamilies(db_, person)) {
        const std::vector<const tperson*> ofFamily = ChildrenOf(db_, *family);
        children.insert(children.end(), ofFamily.begin(), ofFamily.end());
    }
    if (children.empty()) return;
    // The negative first-line indent makes a hanging paragraph, with tab stops for the book
    // number, the Roman number and the text.
    Append(style_, "\\deflang1030\\pard\\li1000\\fi-1000\\tx200\\tx600\\tx1000");
    Append(kBold, "\\tab\\tab\\tab ");
    AppendText(kBold, LangText(kChildrenText));
    int32_t number = 0;
    for (const tperson* child : children) {
        Append(kPlain, "\\par\\tab ");
        AppendText(kPlain, PersonFieldText(db_, *child, kBookNumberField, false) + " ");
        Append(kPlain, "\\tab " + UpperRoman(++number) + " \\tab ");
        // A child with a generation has its own paragraph elsewhere and gets only name and birth
        // here. Any other child is told in full at this place.
        Narrative(*child, child->Generation != 0 ? Mode::Short : Mode::Full);
    }
}

std::string tbook::ParagraphOf(tperson& person) {
    // The RTF size is in half points, so 20 stands for 10 point type. The closing blank ends the
    // control word and is not printed.
    plainStyle_ = "\\plain\\fs" + IntText(RichTextHalfPoints()) + " ";
    // No real style equals kNoStyle, so the first Append is certain to write its control words.
    style_ = kNoStyle;
    italic_ = false;
    buffer_ = "{\\rtf1\\ansi\\deftab720";
    Append(kPlain, "\\deflang1030\\pard\\li200\\fi-200\\par\\tx100\\tx150\\tx200");
    // The tab stops above end without a delimiter; this adds one, so that following text cannot
    // run into the last number.
    buffer_ += plainStyle_;
    // The heading appears only where the mark differs from the previous person's, so the persons
    // must arrive grouped by generation.
    if (person.Mark() != lastGeneration_) {
        Append(kBold, "\\par\\qc ");
        AppendText(kBold, LangText(kGenerationText) + " " + IntText(person.Mark()));
        Append(kBold, "\\par\\ql");
        lastGeneration_ = person.Mark();
    }
    AppendText(kPlain, PersonFieldText(db_, person, kBookNumberField, false) + " ");
    // Done here because Mention passes over persons who have a generation.
    person.PageStamp = job_.Page;
    AddToIndex(person);
    Narrative(person, Mode::Full);
    Append(style_, "\\par ");
    Children(person);
    Append(style_, "\\par }");
    if (buffer_.size() > kMaxPrintedNoteBytes) buffer_.resize(kMaxPrintedNoteBytes);
    return buffer_;
}

titemreport::ItemEnd tbook::PrintItem(int32_t index) {
    tperson& person = ItemPerson(index);
    // The returned copy is not needed: LayOut reads buffer_, so it must run before another
    // paragraph is built.
    ParagraphOf(person);
    return LayOut(person) ? ItemEnd::Printed : ItemEnd::Stopped;
}

bool tbook::LayOut(const tperson& person) {
    // RTF output takes the whole paragraph as it is; the steps below, with the picture, serve only
    // page output.
    if (Trtfgen_m* rtf = RtfWriter()) {
        rtf->RtfRich(0, buffer_);
        return true;
    }
    const RichTextDocument document = ReadRtf(buffer_);
    const RichTextLayout layout(document, NormalFont());
    CanvasRect& line = CurrentLine();
    // Carries the position in the text from one LayOutRich call to the next, so each stretch
    // continues where the last one ended.
    int32_t next = 0;
    const int32_t picture = job_.Option(kPictureOption)
                                ? SelectedPicture(person, db_.Header.Pattern(kPicturePattern), 1, pictures_)
                                : -1;
    // With line.top at 100 and a line height of 20, the picture begins at 180 and the full-width
    // text above it is limited to 160.
    const int32_t pictureTop = line.top + kLinesAbovePicture * LineHeight();
    const CanvasRect box{ColumnX(0) + MmToX(kPictureIndentMm), pictureTop, ColumnX(0) + MmToX(ReportPictureSizeMm()),
                         pictureTop + MmToY(ReportPictureSizeMm())};
    RichEnd end = RichEnd::Remains;
    // A picture that would reach the end of the page body is left out, and the text then takes the
    // full width.
    if (picture >= 0 && box.bottom < job_.BodyBottom) {
        Output().DrawPicture(picture, box);
        const int32_t page = job_.Page;
        end = LayOutRich(layout, next, 0, RightEdge(), line.top + kLinesBesidePictureTop * LineHeight(), 0);
        if (end == RichEnd::Remains) {
            line.top = line.bottom;
            // The left edge moves to the right of the picture until one line below it; what still
            // remains returns to full width.
            end = LayOutRich(layout, next, box.right - LeftEdge(), RightEdge(), box.bottom + LineHeight(), 0);
        }
        if (end == RichEnd::Remains) {
            line.top = line.bottom;
            end = LayOutRich(layout, next, 0, RightEdge(), job_.BodyBottom, 0);
        }
        // Short text may end above the picture's lower edge, so the next paragraph is pushed below
        // it. After a page change the box belongs to an earlier page and must not count.
        if (end != RichEnd::Stopped && job_.Page == page) line.bottom = std::max(line.bottom, box.bottom);
    } else {
        end = LayOutRich(layout, next, 0, RightEdge(), job_.BodyBottom, 0);
    }
    line.top = line.bottom;
    return end != RichEnd::Stopped;
}

}  // namespace kinreed
