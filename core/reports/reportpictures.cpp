/*
 * Selects pictures for the reports by handing the references, the pattern and the library's
 * category letters to SelectRef; a family goes the same way through a temporary person. It also
 * supplies picture names and the picture size.
 */
#include "reports/reportpictures.h"

#include "app/profile.h"
#include "data/family.h"
#include "data/person.h"
#include "data/personops.h"

namespace kinreed {

namespace {

constexpr int kPictureSizeWord = 30;
constexpr int kSmallestPictureMm = 30, kLargestPictureMm = 200;

std::function<char(int32_t)> LetterOrNone(const ReportPictures& pictures) {
    // Calling an empty std::function throws, so a missing library is replaced by a function that
    // knows no letter.
    if (pictures.typeLetter) return pictures.typeLetter;
    return [](int32_t) { return '\0'; };
}

}  // namespace

int32_t SelectedPicture(const tperson& person, const std::string& pattern, int k, const ReportPictures& pictures) {
    return SelectRef(person, pattern, k, LetterOrNone(pictures));
}

int32_t SelectedPicture(const tfamily& family, const std::string& pattern, int k, const ReportPictures& pictures) {
    // The selection reads nothing of a person but its references.
    tperson references;
    references.Refs = family.Refs;
    return SelectedPicture(references, pattern, k, pictures);
}

std::string PictureName(int32_t number, const ReportPictures& pictures) {
    return pictures.name ? pictures.name(number) : std::string();
}

int ReportPictureSizeMm() {
    const int size = Profile().SettingWord(kPictureSizeWord);
    // A size out of range becomes 30, not the nearest limit: 250 gives 30, not 200.
    return size >= kSmallestPictureMm && size <= kLargestPictureMm ? size : kSmallestPictureMm;
}

}  // namespace kinreed
