#pragma once
// The ancestor chart at the end of a person's section: the person, its parents and
// grandparents in boxes with birth and death dates, and the eight great-grandparents
// as four couples in short boxes. A missing ancestor still gets its box.
#include <string>

namespace kinreed {

class HtmlSiteWriter;
class tperson;

void AppendAncestorChart(HtmlSiteWriter& site, std::string& page, const tperson& person);

}  // namespace kinreed
