#pragma once
// A person's parents and own families on its section: each family with the marriage
// date, the spouse and the children with their birth dates, all linked to their sections.
#include <string>

namespace kinreed {

class HtmlSiteWriter;
class tperson;

// Nothing for a person without parents and own families.
void AppendFamilyTable(HtmlSiteWriter& site, std::string& page, const tperson& person);

}  // namespace kinreed
