#pragma once
// The picture library as the reports use it. Pictures are drawn through the page canvas;
// the category letters that the picture patterns select by and the names under the
// mosaic's cells come from here. Without a library no letter is known, so only the
// pattern "*" (the first picture, whatever its category) selects one.
#include <cstdint>
#include <functional>
#include <string>

namespace kinreed {

class tfamily;
class tperson;

struct ReportPictures {
    std::function<char(int32_t)> typeLetter;
    std::function<std::string(int32_t)> name;
};

// The k-th picture that `pattern` selects, -1 when there is none.
int32_t SelectedPicture(const tperson& person, const std::string& pattern, int k, const ReportPictures& pictures);
int32_t SelectedPicture(const tfamily& family, const std::string& pattern, int k, const ReportPictures& pictures);
std::string PictureName(int32_t number, const ReportPictures& pictures);

// The side of a report picture in millimetres, as the report setup keeps it.
int ReportPictureSizeMm();

}  // namespace kinreed
