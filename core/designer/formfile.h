#pragma once
// The form file (".KRF"): the header, then the object list. Reading trusts nothing in the
// file: a damaged, truncated or foreign file is refused and the form in hand stays as it was.
#include <string>
#include <string_view>
#include <vector>

#include "designer/formheader.h"
#include "designer/formlist.h"

namespace kinreed {

inline constexpr const char* kFormExtension = ".KRF";

struct FormDocument {
    FormHeader Header;
    tformlist Objects = tformlist::NewForm();
};

struct FormOutcome {
    bool ok = false;
    std::string message;  // for the user, when not ok
};

// The file image of a form: always version 20, the objects sorted first.
std::string WriteForm(FormDocument& form);
// Reads a file image into `form`; on failure `form` is unchanged.
FormOutcome ReadForm(std::string_view bytes, FormDocument& form, std::string_view fileName = {});

FormOutcome LoadFormFile(const std::string& path, FormDocument& form);
// Through a temporary file: a failed save keeps the old file.
FormOutcome SaveFormFile(const std::string& path, FormDocument& form);

// A form of the program folder as the form lists offer it.
struct FormFileEntry {
    std::string title;
    std::string fileName;  // without folder
};
// Every form file in `folder`, by file name; files that cannot be read give no entry.
std::vector<FormFileEntry> ListFormFiles(const std::string& folder);

}  // namespace kinreed
