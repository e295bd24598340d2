/*
 * Finishes records read from an old database by setting the living flag and turning embedded
 * pictures into reference numbers. ConvertOldRecords goes through persons and then families, and
 * one PictureMover serves both, so its count of dropped pictures covers the two passes. A picture
 * has to be usable, exist as a file and get a number above 0 from the converter to become a
 * reference.
 */
#include "data/oldconversion.h"

#include <filesystem>
#include <vector>

#include "app/dates.h"
#include "app/langtext.h"
#include "data/database.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kFamilyPictureText = 832;

class PictureMover {
public:
    PictureMover(const std::string& pictureDir, const PictureConverter& convert) : pictureDir_(pictureDir), convert_(convert) {}

    // The new references of a record whose embedded pictures are `pictures`.
    std::vector<int32_t> Move(const std::vector<EmbeddedPicture>& pictures, const std::string& description, int32_t year) {
        // The result keeps the order of the pictures but can be shorter: three pictures of which
        // one is dropped give two references.
        std::vector<int32_t> refs;
        for (const EmbeddedPicture& picture : pictures) {
            const int32_t number = Convert(picture, description, year);
            if (number > 0)
                refs.push_back(number);
            else
                ++dropped_;
        }
        return refs;
    }

    int Dropped() const { return dropped_; }

private:
    int32_t Convert(const EmbeddedPicture& picture, const std::string& description, int32_t year) const {
        // Calling an empty std::function would throw, so it is tested first; each picture then
        // counts as dropped.
        if (!convert_ || !picture.Usable()) return 0;
        PictureToConvert wanted;
        wanted.File = picture.FileIn(pictureDir_);
        // With an error code, a path that cannot be examined gives false instead of an exception.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(wanted.File, ec)) return 0;
        wanted.Bitmap = picture.IsBitmap();
        wanted.Category = picture.TypeLetter();
        // The picture's own description wins over the record's.
        const std::string own = picture.Description();
        wanted.Description = own.empty() ? description : own;
        wanted.Year = year;
        return convert_(wanted);
    }

    // Held by reference, so the directory text and the converter must outlive the mover.
    const std::string& pictureDir_;
    const PictureConverter& convert_;
    int dropped_ = 0;
};

// The pictures of record number n, none when the file held none for it.
const std::vector<EmbeddedPicture>& PicturesOf(const std::vector<std::vector<EmbeddedPicture>>& all, int32_t n) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::vector<EmbeddedPicture> none;
    // Records count from 1 and the vector from 0, so record 3 has its pictures at index 2. A list
    // shorter than n gives the empty one.
    return n >= 1 && static_cast<size_t>(n) <= all.size() ? all[n - 1] : none;
}

}  // namespace

int ConvertOldRecords(Database& db, const EmbeddedPictures& pictures, const PictureConverter& convert) {
    PictureMover mover(db.PictureDir, convert);
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
        tperson& person = *db.Person(n);
        if (!person.InUse()) continue;
        person.SetInt(kPersonLiving, person.EventDate(kDeath).IsEmpty() ? 1 : 0);
        person.Refs = mover.Move(PicturesOf(pictures.Persons, n), FullName(person), YearOf(person.EventDate(kBirth).String()));
        // The stored count has to follow the new references, since dropped pictures make it
        // smaller than the number embedded.
        person.SetInt(kPersonRefCount, static_cast<int32_t>(person.Refs.size()));
    }
    for (int32_t n = 1; n <= db.Families.Count(); ++n) {
        tfamily& family = *db.Family(n);
        if (!family.InUse()) continue;
        family.Refs = mover.Move(PicturesOf(pictures.Families, n), LangText(kFamilyPictureText), 0);
        family.Ints[kFamilyRefCount] = static_cast<int32_t>(family.Refs.size());
    }
    db.Modified = true;
    return mover.Dropped();
}

}  // namespace kinreed
