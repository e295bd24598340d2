/*
 * Gathers the replacement values that depend on the export settings and the date rather than on
 * one person. Each value is paired with its two-character placeholder code, and texts from the
 * settings pass through HtmlText before they are set into markup. The colours are indexed by named
 * constants and turned into digits by HtmlColourDigits.
 */
#include "exchange/htmlsitevalues.h"

#include <cstdio>

#include "app/today.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmltext.h"

namespace kinreed {

std::string HtmlColourDigits(int32_t stored) {
    // The lowest byte is written first: 0x00FF8040 gives 40, then 80, then ff, so "4080ff". The
    // cast to unsigned keeps the shifts free of sign bits.
    const auto colour = static_cast<uint32_t>(stored);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return digits;
}

std::vector<std::pair<std::string, std::string>> HtmlSiteValues(const HtmlExportSettings& settings) {
    const auto colour = [&](int n) { return HtmlColourDigits(settings.colours[n]); };
    const std::string background = settings.backgroundPicture
                                       ? std::string("BACKGROUND=\"") + kBackgroundFile + "\""
                                       : "BGCOLOR=\"#" + colour(kBackgroundColour) + "\"";
    // An empty address gives an empty value, so no link without a target appears.
    const std::string webmaster =
        settings.webmaster.empty() ? std::string()
                                   : "<A HREF=\"mailto:" + HtmlText(settings.webmaster) + "\">Webmaster</A>";
    const std::string homePage =
        settings.homePage.empty()
            ? std::string()
            : "<A HREF=\"http://" + HtmlText(settings.homePage) + "\" \"target=_blank\">Homepage</A>";
    return {
        {"c1", background},
        {"c2", colour(kPersonDataColour)},
        {"c3", colour(kFamilyDataColour)},
        {"c6", colour(kChosenPersonColour)},
        {"c4", colour(kMenColour)},
        {"c5", colour(kWomenColour)},
        {"c8", colour(kLinkColour)},
        {"c9", colour(kVisitedLinkColour)},
        {"ca", colour(kActiveLinkColour)},
        {"cb", colour(kTextColour)},
        {"f1", HtmlText(settings.fontName)},
        {"58", HtmlText(TodayText())},
        {"wm", webmaster},
        {"ho", homePage},
    };
}

}  // namespace kinreed
