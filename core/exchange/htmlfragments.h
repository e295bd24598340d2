#pragma once
// The building blocks of every page of the web site: 58 HTML fragments in a fixed
// order. Two characters between braces ("{02}") mark a placeholder that is filled,
// wherever it stands, with its value. Values go in as they are: whoever hands them
// over has made them HTML already.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kinreed {

inline constexpr int kHtmlFragmentCount = 58;

// A placeholder's two characters and its value.
struct HtmlValue {
    std::string_view name;
    std::string_view value;
};

class HtmlFragments {
public:
    // `makerSite` is the address of the program maker's web site linked from the footer
    // (fragment 42); `siteValues` fill their placeholders in every fragment of the export.
    HtmlFragments(std::string_view makerSite, std::vector<std::pair<std::string, std::string>> siteValues);

    // Appends fragment n with its placeholders filled, looked up first in `values`, then in the
    // site's values; a placeholder without a value stays as written. Filling is one pass over the
    // fragment, so a value is never searched for placeholders itself.
    void Append(std::string& page, int n, std::initializer_list<HtmlValue> values = {}) const;

private:
    std::optional<std::string_view> Find(std::string_view name, std::initializer_list<HtmlValue> values) const;

    std::array<std::string, kHtmlFragmentCount> fragments_;
    std::vector<std::pair<std::string, std::string>> siteValues_;
};

}  // namespace kinreed
