#include "exchange/htmlancestorchart.h"

#include <array>

#include "data/database.h"
#include "data/personops.h"
#include "exchange/htmlsitewriter.h"

namespace kinreed {

namespace {

constexpr int kBirthDateField = 2, kDeathDateField = 6;
constexpr int kPersonBox = 36, kManBox = 37, kWomanBox = 38, kShortManBox = 39, kShortWomanBox = 40;

// The chart column by column: the fragment before each box (cells, line breaks), the box and
// the ancestor number in it. The great-grandparents stand as couples, a couple to a line.
constexpr int kNothing = -1;
struct ChartStep {
    int before;
    int box;
    int ancestor;
};
constexpr ChartStep kChart[] = {
    {44, kPersonBox, 1},
    {13, kManBox, 2},       {18, kWomanBox, 3},
    {13, kManBox, 4},       {16, kWomanBox, 5},       {17, kManBox, 6},       {16, kWomanBox, 7},
    {13, kShortManBox, 8},  {kNothing, kShortWomanBox, 9},  {15, kShortManBox, 10}, {kNothing, kShortWomanBox, 11},
    {15, kShortManBox, 12}, {kNothing, kShortWomanBox, 13}, {15, kShortManBox, 14}, {kNothing, kShortWomanBox, 15},
};

// Ancestors by ancestor number: 1 the person, 2n the father and 2n + 1 the mother of n.
using Ancestors = std::array<const tperson*, 16>;

Ancestors AncestorsOf(const Database& db, const tperson& person) {
    Ancestors ancestors{};
    ancestors[1] = &person;
    for (size_t n = 1; 2 * n + 1 < ancestors.size(); ++n) {
        if (!ancestors[n]) continue;
        ancestors[2 * n] = FatherOf(db, *ancestors[n]);
        ancestors[2 * n + 1] = MotherOf(db, *ancestors[n]);
    }
    for (const tperson*& ancestor : ancestors)
        if (ancestor && !ancestor->InUse()) ancestor = nullptr;
    return ancestors;
}

// The date with its field symbol, "-" for none.
std::string Date(const HtmlSiteWriter& site, const tperson* person, int field) {
    return person ? site.PersonDate(*person, field, true) : "-";
}

// A box with the person's link and dates; a short box holds both dates on one line.
void AppendBox(const HtmlSiteWriter& site, std::string& page, int box, const tperson* person) {
    const std::string link = person ? site.PersonLink(person->ID()) : std::string();
    const std::string born = Date(site, person, kBirthDateField);
    const std::string died = Date(site, person, kDeathDateField);
    if (box == kShortManBox || box == kShortWomanBox)
        site.Append(page, box, {{"aa", link}, {"bb", born + " - " + died}});
    else
        site.Append(page, box, {{"aa", link}, {"bb", born}, {"cc", died}});
}

}  // namespace

void AppendAncestorChart(HtmlSiteWriter& site, std::string& page, const tperson& person) {
    const Ancestors ancestors = AncestorsOf(site.db, person);
    site.Append(page, 19);
    site.Append(page, 6);
    for (const ChartStep& step : kChart) {
        if (step.before != kNothing) site.Append(page, step.before);
        AppendBox(site, page, step.box, ancestors[step.ancestor]);
    }
    site.Append(page, 10);
}

}  // namespace kinreed
