#pragma once
// One person's section of a person page: its anchor and name, then (unless the person
// is living and living persons' data is hidden) its pictures, events, texts and notes,
// then its parents and families and, when chosen, its ancestor chart.
#include <string>

namespace kinreed {

class HtmlSiteWriter;
class tperson;

void AppendPersonSection(HtmlSiteWriter& site, std::string& page, const tperson& person);

}  // namespace kinreed
