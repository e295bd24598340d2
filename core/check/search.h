#pragma once
// The search: every person, and when asked every family, in whose chosen kinds of
// data the search texts occur, combined as the mode says.
#include <memory>
#include <string>
#include <vector>

#include "check/searchitem.h"
#include "check/searchsettings.h"

namespace kinreed {

class Database;

using SearchHits = std::vector<std::unique_ptr<tsearchitem>>;

// Persons in use in list order, then (with the families kind) families in use; sorted by
// their text, ignoring case, records of equal text in that order. None when the first text
// is empty. Mode both: the first and the second text must match, the label comes from the
// second; either: the first, else the second; first text only: the first. Any other
// stored mode counts as both.
SearchHits SearchDatabase(const Database& db, const SearchSettings& settings);

// Language text 286 and the first text, with " / " and the second when both or either is asked.
std::string SearchCaption(const SearchSettings& settings);
// The number of hits followed directly by language text 252.
std::string HitCountText(size_t hits);

}  // namespace kinreed
