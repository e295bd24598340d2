/*
 * Converts a form to and from its file image and lists the form files of a folder. The image is
 * the header, a list marker, a count, reserved bytes and then each object's type code followed by
 * its record, and reading must follow the writing order exactly. Reading fills a separate document
 * and moves it into the caller's form only after the checks have passed. Failures come back as an
 * outcome with a message in the user's language.
 */
#include "designer/formfile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/langtext.h"
#include "app/textutil.h"
#include "data/wholefile.h"

namespace kinreed {

namespace {

constexpr uint16_t kListMarker = 1004;
constexpr size_t kListReservedBytes = 4;
constexpr size_t kTypeCodeBytes = 2;
constexpr int kCannotOpenText = 2200, kForeignText = 2201, kDamagedText = 2202, kNotSavedText = 2203;

// Joins the language text, the file name and the detail in brackets, leaving out whichever of the
// last two is empty.
FormOutcome Refused(int text, std::string_view fileName, std::string_view detail = {}) {
    std::string message = LangText(text);
    if (!fileName.empty()) message += " " + std::string(fileName);
    if (!detail.empty()) message += " (" + std::string(detail) + ")";
    return {false, message};
}

int CountOf(const tformlist& list, int typeCode) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [typeCode](const auto& object) {
        return object->TypeCode() == typeCode;
    }));
}

}  // namespace

std::string WriteForm(FormDocument& form) {
    // Sorting changes the caller's own list, not just the written image, and the header's version
    // is set there too.
    form.Objects.Sort();
    form.Header.Version = FormHeader::kVersion;
    ByteWriter out;
    form.Header.SaveTo(out);
    out.UInt16(kListMarker);
    out.UInt16(static_cast<uint16_t>(form.Objects.Count()));
    out.Zeros(kListReservedBytes);
    for (const auto& object : form.Objects) {
        out.UInt16(static_cast<uint16_t>(object->TypeCode()));
        object->SaveTo(out);
    }
    return std::move(out.Data());
}

FormOutcome ReadForm(std::string_view bytes, FormDocument& form, std::string_view fileName) {
    FormDocument read;
    try {
        ByteReader in(bytes);
        // Read as a signed number, so stored bytes FF FF become -1 and are refused by the next
        // check.
        const int version = static_cast<int16_t>(in.UInt16());
        if (version > FormHeader::kVersion || version < 0) return Refused(kForeignText, fileName);
        // The version is also the header's first field, so the header has to be read from the
        // start again.
        in.Seek(0);
        read.Header.LoadFrom(in, version);
        const bool withRelative = version >= FormHeader::kVersion;
        if (in.UInt16() != kListMarker) return Refused(kForeignText, fileName);
        const size_t count = in.Count(in.UInt16(), kTypeCodeBytes, "object");
        in.Skip(kListReservedBytes);
        // A new document already has its own start and stop marker; left in, they would be counted
        // with those from the file and fail the check for exactly one of each.
        read.Objects.Clear();
        for (size_t i = 0; i < count; ++i) {
            std::unique_ptr<tmotherobject> object = NewFormObject(in.UInt16());
            if (!object) continue;  // a type this program does not know has no record to read
            object->LoadFrom(in, withRelative);
            read.Objects.Add(std::move(object));
        }
        if (CountOf(read.Objects, kStartType) != 1 || CountOf(read.Objects, kStopType) != 1)
            in.Fail("the person region's markers are missing");
    } catch (const CorruptData& damage) {
        return Refused(kDamagedText, fileName, damage.what());
    }
    // Partners are linked once the list is complete, as a marker's partner may come after it. The
    // links survive the move below because the list holds its objects by pointer.
    read.Objects.LinkRepeatPartners();
    form = std::move(read);
    return {true, {}};
}

FormOutcome LoadFormFile(const std::string& path, FormDocument& form) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return Refused(kCannotOpenText, path);
    return ReadForm(*bytes, form, path);
}

FormOutcome SaveFormFile(const std::string& path, FormDocument& form) {
    if (!WriteFileDurably(path, WriteForm(form))) return Refused(kNotSavedText, path);
    return {true, {}};
}

std::vector<FormFileEntry> ListFormFiles(const std::string& folder) {
    std::vector<FormFileEntry> entries;
    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = file.path().filename().string();
        if (!file.is_regular_file(error) || !EqualsIgnoreCase(file.path().extension().string(), kFormExtension)) continue;
        FormDocument form;
        const std::optional<std::string> bytes = ReadWholeFile(file.path().string());
        entries.push_back({bytes && ReadForm(*bytes, form).ok ? form.Header.Title : std::string(), name});
    }
    // The directory is walked in no defined order, so sorting is what makes the list steady.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.fileName < b.fileName; });
    return entries;
}

}  // namespace kinreed
