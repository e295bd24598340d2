/*
 * Runs the search over the database and words its results. Each record in use is tested with the
 * texts as the mode combines them, and the field number that comes back is turned into a label by
 * HitLabel and kept in a tsearchitem. The hits are sorted at the end by their full text, so they
 * group by label first and by name within it.
 */
#include "check/search.h"

#include <algorithm>
#include <utility>

#include "app/langtext.h"
#include "app/textutil.h"
#include "check/textsearch.h"
#include "data/database.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 286, kHitsText = 252;

// The field number of the match that decides the hit, 0 when the record is no hit.
template <class Matches>
int CombinedMatch(const SearchSettings& settings, Matches&& matches) {
    // Zero means no match throughout, so the second text is looked for only when the first result
    // leaves the question open: after a miss for either, after a match for both.
    switch (settings.Mode) {
        case kEitherText: {
            const int first = matches(settings.First);
            return first != 0 ? first : matches(settings.Second);
        }
        case kFirstTextOnly:
            return matches(settings.First);
        default:
            return matches(settings.First) != 0 ? matches(settings.Second) : 0;
    }
}

}  // namespace

SearchHits SearchDatabase(const Database& db, const SearchSettings& settings) {
    SearchHits hits;
    if (settings.First.empty()) return hits;
    for (const auto& person : db.Persons) {
        // A slot can be empty or hold a record not in use; neither may become a hit.
        if (!person || !person->InUse()) continue;
        const int field = CombinedMatch(settings, [&](const std::string& text) {
            return PersonMatchesText(db, *person, text, settings.Kinds);
        });
        if (field != 0) hits.push_back(std::make_unique<tsearchitem>(db, true, person->ID(), HitLabel(field)));
    }
    if (settings.Kinds[kSearchFamilies]) {
        for (const auto& family : db.Families) {
            if (!family || !family->InUse()) continue;
            const int field = CombinedMatch(settings, [&](const std::string& text) {
                return FamilyMatchesText(db, *family, text, settings.Kinds);
            });
            if (field != 0) hits.push_back(std::make_unique<tsearchitem>(db, false, family->ID(), HitLabel(field)));
        }
    }
    // Each text is made once, not at every comparison.
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(hits.size());
    // The index beside each text leads back to its hit once the keys have changed places.
    for (size_t i = 0; i < hits.size(); ++i) keys.emplace_back(hits[i]->Text(), i);
    // Only the texts are compared; the stable sort keeps equal ones in the order they were found,
    // persons before families.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return CompareIgnoreCase(a.first, b.first) < 0; });
    SearchHits sorted;
    sorted.reserve(hits.size());
    // Each index occurs once among the keys, so no hit is moved out twice.
    for (const auto& key : keys) sorted.push_back(std::move(hits[key.second]));
    return sorted;
}

std::string SearchCaption(const SearchSettings& settings) {
    std::string caption = LangText(kCaptionText) + settings.First;
    if (settings.Mode != kFirstTextOnly) caption += " / " + settings.Second;
    return caption;
}

std::string HitCountText(size_t hits) { return IntText(static_cast<int64_t>(hits)) + LangText(kHitsText); }

}  // namespace kinreed
