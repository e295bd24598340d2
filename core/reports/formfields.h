#pragma once
// The values a form's data fields and long texts print: person fields of the form's person
// or a relative, one line per marriage or child, parents' fields, today and the page.
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

class Database;
class tfamily;
class tperson;

// Whom a field is printed for.
struct FormFieldScope {
    const tperson* relative = nullptr;  // the relative the field names; the spouse or child inside a repeat
    const tperson* owner = nullptr;     // whose marriages and children the list fields walk
    const tfamily* family = nullptr;    // inside a family repeat: the current marriage only
    const tperson* child = nullptr;     // inside a child repeat: the current child only
    bool inFamilyRepeat = false;
    bool inChildRepeat = false;
    int pageLabel = 0;
};

// Codes printed as several lines: notes and other long fields.
bool IsMultiLineCode(int code);
// The value of data field `code`, one string a printed line; no lines when there is nothing.
std::vector<std::string> FormFieldLines(const Database& db, const FormFieldScope& scope, int code);
// A long text's template with every "\code\" replaced by its value; a part in braces only
// when all fields referred to in it have values.
std::string ExpandFormTemplate(const Database& db, const FormFieldScope& scope, std::string_view text);

}  // namespace kinreed
