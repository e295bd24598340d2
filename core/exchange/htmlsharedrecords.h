#pragma once
// Shared records (places, sources, notes) on the web site: the link a page shows for
// one, and the record's own page with its pictures, its text and the persons using it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

class HtmlSiteWriter;

// `none` for no record or an empty title. Otherwise the record counts as used; with content
// (a long text or pictures) its title, or for a source language text 192, links to its page,
// which is written the first time; without content the bare title.
std::string SharedRecordLink(HtmlSiteWriter& site, int32_t record, std::string_view none);

// The persons on the site's pages that cite the record, in the record's order of users.
std::vector<int32_t> PersonsOnPagesUsing(const HtmlSiteWriter& site, int32_t record);

}  // namespace kinreed
