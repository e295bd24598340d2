/*
 * Stores, measures, moves and copies the objects of a form. Loading begins with NewFormObject,
 * which makes an empty object for a type code; its LoadFrom then reads the base record, and
 * derived classes read their own data after it, in the order SaveTo writes it. Most objects keep
 * their place in Row and Column, but the start and stop markers keep theirs in the FormHeader, so
 * moving them changes the header and hit tests on them read it. Repeat markers also correct their
 * partner's row or their own when moved.
 */
#include "designer/formobjects.h"

#include <algorithm>

#include "app/canvas.h"
#include "designer/formgrid.h"
#include "designer/formheader.h"

namespace kinreed {

namespace {

constexpr uint16_t kUnsetCell = 65535;
constexpr int kPictureCells = 10;
constexpr int kRepeatDropRows = 2, kRepeatAboveStopRows = 4;

// Cells are stored as unsigned 16-bit numbers. A cell of -1 is written as 65535 and comes back as
// 0.
int32_t CellFrom(ByteReader& in) {
    const uint16_t value = in.UInt16();
    return value == kUnsetCell ? 0 : value;
}

std::string ReadText(ByteReader& in, size_t size) {
    const std::string bytes = in.Bytes(size);
    return GetZeroString(reinterpret_cast<const uint8_t*>(bytes.data()), size);
}

// The field has a fixed size whatever the text's length, with zeros after the text, so the data
// behind it stays at the same offset.
void WriteText(ByteWriter& out, std::string_view text, size_t size) {
    std::string bytes(size, '\0');
    PutZeroString(reinterpret_cast<uint8_t*>(bytes.data()), size, text);
    out.Bytes(bytes);
}

// Columns and rows a text needs in the object's font.
GridExtent MeasuredText(Canvas& printer, const FormGrid& grid, const FormFont& font, std::string_view text) {
    // The font stays selected in the printer canvas after measuring.
    printer.SetFont(font.CanvasFont(printer.PixelsPerInch()));
    // The quotient is cut to a whole number before 1 is added: a text 95 wide on cells 20 wide
    // gives 4 + 1 = 5 columns. An empty text gets the height of an "M".
    return {static_cast<int>(printer.TextWidth(text) / grid.CellWidth()) + 1,
            static_cast<int>(printer.TextHeight(text.empty() ? "M" : text) / grid.CellHeight()) + 1};
}

// Width and height are decided separately; 0 means the object was never sized in that direction.
GridExtent SizeOr(const tmotherobject& object, GridExtent fallback) {
    return {object.Width > 0 ? object.Width : fallback.columns, object.Height > 0 ? object.Height : fallback.rows};
}

}  // namespace

void tmotherobject::LoadFrom(ByteReader& in, bool withRelative) {
    Font.LoadFrom(in, withRelative);
    Column = CellFrom(in);
    Row = CellFrom(in);
    Width = in.UInt16();
    Height = in.UInt16();
    // Kind and Code go through int16_t so that negative values keep their sign; the sizes above
    // are read as unsigned.
    Kind = static_cast<int16_t>(in.UInt16());
    Code = static_cast<int16_t>(in.UInt16());
}

void tmotherobject::SaveTo(ByteWriter& out) const {
    Font.SaveTo(out);
    for (int32_t value : {Column, Row, Width, Height, Kind, Code}) out.UInt16(static_cast<uint16_t>(value));
}

GridExtent tmotherobject::GetExtent(Canvas&, const FormGrid&) const { return {}; }

void tmotherobject::MoveTo(int column, int row, FormHeader&, int) {
    Column = std::max(column, 0);
    Row = std::max(row, 0);
}

bool tmotherobject::HitAt(int column, int row, const FormHeader&, int) const { return column == Column && row == Row; }

void tmotherobject::CopyBaseTo(tmotherobject& copy) const {
    copy.Font = Font;
    copy.Column = Column;
    copy.Row = Row;
    copy.Width = Width;
    copy.Height = Height;
    copy.Kind = Kind;
    copy.Code = Code;
}

ttextobject::ttextobject(std::string text) {
    Kind = kPlainTextKind;
    SetText(text);
}

// Cuts at 80 bytes, which leaves room for the terminating zero in the stored field.
void ttextobject::SetText(std::string_view text) { text_ = std::string(text.substr(0, kTextBytes - 1)); }

void ttextobject::LoadFrom(ByteReader& in, bool withRelative) {
    tmotherobject::LoadFrom(in, withRelative);
    text_ = ReadText(in, kTextBytes);
}

void ttextobject::SaveTo(ByteWriter& out) const {
    tmotherobject::SaveTo(out);
    WriteText(out, text_, kTextBytes);
}

GridExtent ttextobject::GetExtent(Canvas& printer, const FormGrid& grid) const {
    // With both sizes set the text needn't be measured; otherwise the measurement fills in just
    // the missing one.
    if (Width > 0 && Height > 0) return {Width, Height};
    return SizeOr(*this, MeasuredText(printer, grid, Font, text_));
}

std::unique_ptr<tmotherobject> ttextobject::Clone() const {
    auto copy = std::make_unique<ttextobject>(text_);
    CopyBaseTo(*copy);
    return copy;
}

tpdatobject::tpdatobject(int kind, int code, std::string label) : ttextobject(std::move(label)) {
    Kind = kind;
    Code = code;
    if (IsPicture()) {
        // Pictures show "*" in place of the label passed in.
        SetText("*");
        Font.Format = kDefaultFormat | kFormatCentre;
    }
}

GridExtent tpdatobject::GetExtent(Canvas& printer, const FormGrid& grid) const {
    if (IsPicture()) return SizeOr(*this, {kPictureCells, kPictureCells});
    return ttextobject::GetExtent(printer, grid);
}

std::unique_ptr<tmotherobject> tpdatobject::Clone() const {
    auto copy = std::make_unique<tpdatobject>(Kind, Code, Text());
    CopyBaseTo(*copy);
    // The constructor has replaced a picture's label with "*", so the text is set again to match
    // the source.
    copy->SetText(Text());
    return copy;
}

tframeobject::tframeobject(int kind, int code, std::string label) : ttextobject(std::move(label)) {
    Kind = kind;
    Code = code;
    Width = kDefaultWidth;
    Height = kDefaultHeight;
    Font.Weight = kStretchWeight;
    Font.LineWidth = 1;
}

GridExtent tframeobject::GetExtent(Canvas&, const FormGrid&) const {
    return SizeOr(*this, {kDefaultWidth, kDefaultHeight});
}

std::unique_ptr<tmotherobject> tframeobject::Clone() const {
    auto copy = std::make_unique<tframeobject>(Kind, Code, Text());
    CopyBaseTo(*copy);
    return copy;
}

tlogoobject::tlogoobject() : ttextobject("LOGO") {
    Code = kLogoCode;
    Font.Format = kDefaultFormat | kFormatCentre;
}

void tlogoobject::LoadFrom(ByteReader& in, bool withRelative) {
    ttextobject::LoadFrom(in, withRelative);
    const char marker = static_cast<char>(in.Byte());
    Picture = in.Int32();
    in.Skip(kReservedBytes);
    // The whole record is read before the marker is checked, so the reader stands at the next
    // object either way. Without the marker the number is not taken as a picture.
    if (marker != kPictureMarker) {
        Picture = 0;
        SetText("LOGO");
    }
}

void tlogoobject::SaveTo(ByteWriter& out) const {
    ttextobject::SaveTo(out);
    out.Byte(static_cast<uint8_t>(kPictureMarker));
    out.Int32(Picture);
    out.Zeros(kReservedBytes);
}

std::unique_ptr<tmotherobject> tlogoobject::Clone() const {
    auto copy = std::make_unique<tlogoobject>();
    CopyBaseTo(*copy);
    copy->SetText(Text());
    copy->Picture = Picture;
    return copy;
}

tlongobject::tlongobject() {
    Kind = kLongTextKind;
    Code = kLongTextCode;
}

void tlongobject::SetTemplate(std::string_view text) {
    // Ends at the first zero byte or at kMaxTemplate; find returns the largest size_t when there
    // is none, so min picks the limit. This also drops the terminating zero that LoadFrom reads
    // along.
    text = text.substr(0, std::min(text.find('\0'), kMaxTemplate));
    template_ = std::string(text);
}

void tlongobject::LoadFrom(ByteReader& in, bool withRelative) {
    ttextobject::LoadFrom(in, withRelative);
    const uint16_t length = in.UInt16();
    in.Skip(4);
    SetTemplate(in.Bytes(length));
}

void tlongobject::SaveTo(ByteWriter& out) const {
    ttextobject::SaveTo(out);
    // The length counts the terminating zero: "abc" is stored as 4, four zero bytes, the three
    // characters and a zero. An empty template stores length 0 and no text bytes. The longest
    // template gives 65535, which still fits.
    out.UInt16(template_.empty() ? 0 : static_cast<uint16_t>(template_.size() + 1));
    out.Zeros(4);
    if (!template_.empty()) {
        out.Bytes(template_);
        out.Byte(0);
    }
}

GridExtent tlongobject::GetExtent(Canvas&, const FormGrid&) const {
    return SizeOr(*this, {kDefaultWidth, kDefaultHeight});
}

std::unique_ptr<tmotherobject> tlongobject::Clone() const {
    auto copy = std::make_unique<tlongobject>();
    CopyBaseTo(*copy);
    copy->SetText(Text());
    copy->template_ = template_;
    return copy;
}

tstartobject::tstartobject() {
    Width = Height = 1;
    Kind = kStartKind;
}

void tstartobject::MoveTo(int, int row, FormHeader& header, int rowsPerPage) {
    // The region begins below the marker and no lower than the stop row. With 60 rows per page and
    // RowsBelowStop 1 the stop row is 58, so a drop at row 70 gives FirstRegionRow 58. The
    // marker's own Row stays unchanged, and the inner max keeps the clamp's upper bound from
    // falling below 1.
    header.FirstRegionRow = std::clamp(row + 1, 1, std::max(header.StopRowFor(rowsPerPage), 1));
}

bool tstartobject::HitAt(int column, int row, const FormHeader& header, int) const {
    return column == 0 && row == header.FirstRegionRow - 1;
}

tstopobject::tstopobject() {
    // With this row and column the marker sorts behind objects on ordinary page rows.
    Column = Row = kStopMarkerCell;
    Width = Height = 1;
    Kind = kStopKind;
}

void tstopobject::MoveTo(int, int row, FormHeader& header, int rowsPerPage) {
    row = std::clamp(row, header.FirstRegionRow, std::max(rowsPerPage - 1, header.FirstRegionRow));
    // Inverse of StopRowFor: on 60 rows a drop at row 50 gives 9 rows below, and 60 - 9 - 1 is 50
    // again. Counting from the bottom keeps the footer's height when the page's row count changes.
    header.RowsBelowStop = std::max(rowsPerPage - row - 1, 0);
}

bool tstopobject::HitAt(int column, int row, const FormHeader& header, int rowsPerPage) const {
    return column == 0 && row == header.StopRowFor(rowsPerPage);
}

tlinefreeobj::tlinefreeobj() : tlinefreeobj(kLineFreeKind) {}

tlinefreeobj::tlinefreeobj(int kind) {
    Column = Row = 1;
    Width = Height = 1;
    Kind = kind;
}

// A plain line-free marker is just kept from going above row 0; repeat markers are also checked
// against the region and their partner. With the stop row at 58, a start dropped at 60 goes to 54,
// and a partner end at row 54 or above moves to 56. An end dropped at 18 whose start is at 20 goes
// to 22.
void tlinefreeobj::MoveTo(int, int row, FormHeader& header, int rowsPerPage) {
    Column = 0;
    Row = std::max(row, 0);
    const int stopRow = header.StopRowFor(rowsPerPage);
    if (IsRepeatStart()) {
        if (Row < header.FirstRegionRow) Row = header.FirstRegionRow;
        if (Row >= stopRow) Row = std::max(stopRow - kRepeatAboveStopRows, header.FirstRegionRow);
        if (Partner && Partner->Row <= Row) Partner->Row = Row + kRepeatDropRows;
    } else if (IsRepeatEnd()) {
        if (Row >= stopRow) Row = stopRow - 1;
        if (Partner && Row <= Partner->Row) Row = Partner->Row + kRepeatDropRows;
    }
}

bool tlinefreeobj::HitAt(int column, int row, const FormHeader&, int) const { return column == Column && row == Row; }

// Kinds and codes of 0 are placeholders until LoadFrom fills them in. Callers must check for null,
// the answer to an unknown code.
std::unique_ptr<tmotherobject> NewFormObject(int typeCode) {
    switch (typeCode) {
        case kTextType: return std::make_unique<ttextobject>();
        case kDataType: return std::make_unique<tpdatobject>(0, 0, "");
        case kStartType: return std::make_unique<tstartobject>();
        case kStopType: return std::make_unique<tstopobject>();
        case kFrameType: return std::make_unique<tframeobject>(0, 0, "");
        case kLogoType: return std::make_unique<tlogoobject>();
        case kLongType: return std::make_unique<tlongobject>();
        case kLineFreeType: return std::make_unique<tlinefreeobj>();
        case kFamilyRepeatType: return std::make_unique<tfrepeatobject>();
        case kFamilyRepeatEndType: return std::make_unique<tfrepeatstop>();
        case kChildRepeatType: return std::make_unique<tcrepeatobject>();
        case kChildRepeatEndType: return std::make_unique<tcrepeatstop>();
        default: return nullptr;
    }
}

}  // namespace kinreed
