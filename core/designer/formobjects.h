#pragma once
// The objects of a printable person form: fixed texts, data fields, frames, a logo, long
// texts with embedded fields, the markers of the person region and of line-free rows, and
// the groups that repeat per marriage or per child. Positions and sizes are grid cells.
#include <cstdint>
#include <memory>
#include <string>

#include "data/bytestream.h"
#include "designer/formfont.h"

namespace kinreed {

class Canvas;
struct FormGrid;
struct FormHeader;

// Type codes of the form file.
enum FormType : int {
    kTextType = 1021,
    kDataType = 1022,
    kStartType = 1023,
    kStopType = 1024,
    kFrameType = 1025,
    kLogoType = 1026,
    kLongType = 1027,
    kLineFreeType = 1028,
    kFamilyRepeatType = 1029,
    kFamilyRepeatEndType = 1030,
    kChildRepeatType = 1031,
    kChildRepeatEndType = 1032,
};

// Kinds the markers carry.
inline constexpr int kStartKind = 98, kStopKind = 99, kLineFreeKind = 97, kRepeatStartKind = 96,
                     kRepeatEndKind = 95;
inline constexpr int kPlainTextKind = 1, kLongTextKind = 7;
// Codes of the objects that are not data fields.
inline constexpr int kRectangleCode = 87, kLineCode = 89, kLogoCode = 90, kLongTextCode = 91;
inline constexpr int kFamilyPictureCode = 77, kPersonPictureCode = 88;
// Where the stop marker keeps itself: the stop row lives in the form header.
inline constexpr int kStopMarkerCell = 1000;

struct GridExtent {
    int columns = 1;
    int rows = 1;
    bool operator==(const GridExtent&) const = default;
};

class tmotherobject {
public:
    static constexpr size_t kTextBytes = 81;  // 80 characters and the terminating zero

    virtual ~tmotherobject() = default;
    tmotherobject(const tmotherobject&) = delete;
    tmotherobject& operator=(const tmotherobject&) = delete;

    virtual int TypeCode() const = 0;
    // Orders objects of one cell for saving and printing.
    virtual int Rank() const = 0;

    // The object record after the type code.
    virtual void LoadFrom(ByteReader& in, bool withRelative);
    virtual void SaveTo(ByteWriter& out) const;
    // The size in cells a drag shows; `printer` measures texts in the object's font.
    virtual GridExtent GetExtent(Canvas& printer, const FormGrid& grid) const;
    // Places the object at a cell; markers keep to their rules and may move the form's rows.
    virtual void MoveTo(int column, int row, FormHeader& header, int rowsPerPage);
    // Whether (column, row) is the cell the object is picked up by.
    virtual bool HitAt(int column, int row, const FormHeader& header, int rowsPerPage) const;
    // A copy with the same kind, code, size, text and extra data; none for markers.
    virtual std::unique_ptr<tmotherobject> Clone() const { return nullptr; }

    bool IsMarker() const { return Kind >= kRepeatEndKind; }

    FormFont Font;
    int32_t Column = 0;
    int32_t Row = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Kind = 0;
    int32_t Code = 0;

protected:
    tmotherobject() = default;
    void CopyBaseTo(tmotherobject& copy) const;
};

class ttextobject : public tmotherobject {
public:
    explicit ttextobject(std::string text = {});
    int TypeCode() const override { return kTextType; }
    int Rank() const override { return 7; }
    void LoadFrom(ByteReader& in, bool withRelative) override;
    void SaveTo(ByteWriter& out) const override;
    GridExtent GetExtent(Canvas& printer, const FormGrid& grid) const override;
    std::unique_ptr<tmotherobject> Clone() const override;

    // At most 80 characters.
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

private:
    std::string text_;
};

// A data field of the person, a relative or a family; its text is the label the designer shows.
class tpdatobject : public ttextobject {
public:
    tpdatobject(int kind, int code, std::string label);
    int TypeCode() const override { return kDataType; }
    GridExtent GetExtent(Canvas& printer, const FormGrid& grid) const override;
    std::unique_ptr<tmotherobject> Clone() const override;
    bool IsPicture() const { return Code == kFamilyPictureCode || Code == kPersonPictureCode; }
};

// A rectangle (code 87) or a line (code 89).
class tframeobject : public ttextobject {
public:
    static constexpr int kDefaultWidth = 8, kDefaultHeight = 3;
    tframeobject(int kind, int code, std::string label);
    int TypeCode() const override { return kFrameType; }
    GridExtent GetExtent(Canvas& printer, const FormGrid& grid) const override;
    std::unique_ptr<tmotherobject> Clone() const override;
    bool Stretches() const { return Font.Weight == kStretchWeight; }
};

class tlogoobject : public ttextobject {
public:
    static constexpr char kPictureMarker = '7';
    static constexpr size_t kReservedBytes = 16;
    tlogoobject();
    int TypeCode() const override { return kLogoType; }
    void LoadFrom(ByteReader& in, bool withRelative) override;
    void SaveTo(ByteWriter& out) const override;
    std::unique_ptr<tmotherobject> Clone() const override;

    int32_t Picture = 0;  // of the picture library; 0 none
};

// Free text with embedded fields "\code\"; parts in braces only when their fields have values.
class tlongobject : public ttextobject {
public:
    static constexpr size_t kMaxTemplate = 65534;  // the stored length counts the terminating zero
    static constexpr int kDefaultWidth = 40, kDefaultHeight = 3;
    tlongobject();
    int TypeCode() const override { return kLongType; }
    void LoadFrom(ByteReader& in, bool withRelative) override;
    void SaveTo(ByteWriter& out) const override;
    GridExtent GetExtent(Canvas& printer, const FormGrid& grid) const override;
    std::unique_ptr<tmotherobject> Clone() const override;

    const std::string& Template() const { return template_; }
    void SetTemplate(std::string_view text);

private:
    std::string template_;
};

// The first row of the person region is the row below it; the marker itself stays in row 0.
class tstartobject : public tmotherobject {
public:
    tstartobject();
    int TypeCode() const override { return kStartType; }
    int Rank() const override { return 0; }
    void MoveTo(int column, int row, FormHeader& header, int rowsPerPage) override;
    bool HitAt(int column, int row, const FormHeader& header, int rowsPerPage) const override;
};

// The person region ends above it; the rows below it are the footer.
class tstopobject : public tmotherobject {
public:
    tstopobject();
    int TypeCode() const override { return kStopType; }
    int Rank() const override { return 9; }
    void MoveTo(int column, int row, FormHeader& header, int rowsPerPage) override;
    bool HitAt(int column, int row, const FormHeader& header, int rowsPerPage) const override;
};

// Its row prints only when one of the fields on it has a value. The repeat markers derive
// from it and are tied to their partner: a group's start to its end and back.
class tlinefreeobj : public tmotherobject {
public:
    tlinefreeobj();
    int TypeCode() const override { return kLineFreeType; }
    int Rank() const override { return 7; }
    void MoveTo(int column, int row, FormHeader& header, int rowsPerPage) override;
    bool HitAt(int column, int row, const FormHeader& header, int rowsPerPage) const override;

    virtual bool IsRepeatStart() const { return false; }
    virtual bool IsRepeatEnd() const { return false; }
    tlinefreeobj* Partner = nullptr;

protected:
    explicit tlinefreeobj(int kind);
};

class tfrepeatobject : public tlinefreeobj {
public:
    tfrepeatobject() : tlinefreeobj(kRepeatStartKind) {}
    int TypeCode() const override { return kFamilyRepeatType; }
    int Rank() const override { return 3; }
    bool IsRepeatStart() const override { return true; }
};

class tfrepeatstop : public tlinefreeobj {
public:
    tfrepeatstop() : tlinefreeobj(kRepeatEndKind) {}
    int TypeCode() const override { return kFamilyRepeatEndType; }
    int Rank() const override { return 9; }
    bool IsRepeatEnd() const override { return true; }
};

class tcrepeatobject : public tlinefreeobj {
public:
    tcrepeatobject() : tlinefreeobj(kRepeatStartKind) {}
    int TypeCode() const override { return kChildRepeatType; }
    int Rank() const override { return 4; }
    bool IsRepeatStart() const override { return true; }
};

class tcrepeatstop : public tlinefreeobj {
public:
    tcrepeatstop() : tlinefreeobj(kRepeatEndKind) {}
    int TypeCode() const override { return kChildRepeatEndType; }
    int Rank() const override { return 8; }
    bool IsRepeatEnd() const override { return true; }
};

// An empty object of a file's type code; none for a code the program does not know.
std::unique_ptr<tmotherobject> NewFormObject(int typeCode);

}  // namespace kinreed
