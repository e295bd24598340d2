/*
 * Holds the numbered HTML fragments and appends them to a page with their placeholders filled. The
 * constructor copies the fixed table into the object and assembles the footer, the one fragment
 * that depends on an argument. After that the object does not change, and every Append scans its
 * fragment anew, asking Find for each placeholder.
 */
#include "exchange/htmlfragments.h"

namespace kinreed {

namespace {

// Must match the position of the empty entry in kTable.
constexpr int kFooter = 42;

// The footer stands in two pieces with the maker's address between them.
constexpr std::string_view kFooterStart = R"(<table width=100%><tr><td align=left><FONT SIZE=2><A HREF="http://)";
// The placeholders here are still open; Append fills them like those of any other fragment.
constexpr std::string_view kFooterEnd =
    R"(" target="_blank">Kinreed v.6.0</A></font></td><td align=center><FONT SIZE=2>{wm} -------- {ho}</font></td>)"
    R"(<td align=right><FONT SIZE=2>{58}</font></td></tr></table>)";

// The position in this list is the fragment number that callers pass, counted from 0. Inserting or
// removing a line would shift every later number, and too few entries would compile with empty
// fragments at the end.
constexpr std::array<std::string_view, kHtmlFragmentCount> kTable = {
    R"(<HTML>)",
    R"(</HTML>)",
    R"(<HEAD><base target="main">)",
    R"(</HEAD>)",
    R"(<TITLE>{01}</TITLE>)",
    R"(<BODY {c1} link="#{c8}" vlink="#{c9}" alink="#{ca}" text="#{cb}"><basefont face="{f1}" size=3>)",
    R"(<TABLE width=100%><TR>)",
    R"(<TABLE border width=100%>)",
    R"(</TABLE>)",
    R"(</TABLE></FONT>)",
    R"(</TD></TR></TABLE>)",
    R"(<TR>)",
    R"(</TR>)",
    R"(</TD><TD>)",
    R"(</TD></TR>)",
    R"(<BR>)",
    R"(<BR><BR>)",
    R"(<BR><BR><BR>)",
    R"(<BR><BR><BR><BR><BR><BR><BR><BR>)",
    R"(<HR>)",
    R"(<TABLE border=5 width=100%><TR><TD BGCOLOR="#{cc}">)",
    R"(<CENTER><FONT SIZE=6>{02}</FONT></CENTER></TD></TR></TABLE>)",
    R"(<TABLE border width=100%>)",
    R"(<TR><TD width=20%><B>{03}</B></TD><TD>{04}</TD><TD>{05}</TD><TD>{06}</TD></TR>)",
    R"(<FONT SIZE=2>)",
    R"(<TR><TD width=20%><B>{07}</B></TD><TD>{08}</TD></TR>)",
    R"(<TR><TD width=50%><B>{14}</B></TD><TD><B>{15}</B></TD></TR>)",
    R"(<BR><B>{11}</B>)",
    R"(<TR><TD width=50%>{14}</TD><TD>{15}</TD></TR>)",
    R"(</BODY>)",
    R"(<TR><TD><B>{14}</B>{15}</TD></TR>)",
    R"(<TABLE border width=100% BGCOLOR="#{c3}">)",
    R"(<TD width=50%> {15} - {16}</TD>)",
    R"(<TR><TD>{15}</TD></TR>)",
    R"({17} - {18})",
    R"(<BR>{17} - {18})",
    R"(<TABLE border width=100% BGCOLOR="#{c6}"><TR><TD><FONT SIZE=1><B>{aa}</B><BR>{bb}<BR>{cc}</FONT></TD></TR></TABLE>)",
    R"(<TABLE border width=100% BGCOLOR="#{c4}"><TR><TD><FONT SIZE=1><B>{aa}</B><BR>{bb}<BR>{cc}</FONT></TD></TR></TABLE>)",
    R"(<TABLE border width=100% BGCOLOR="#{c5}"><TR><TD><FONT SIZE=1><B>{aa}</B><BR>{bb}<BR>{cc}</FONT></TD></TR></TABLE>)",
    R"(<TABLE border width=100% BGCOLOR="#{c4}"><TR><TD><FONT SIZE=1><B>{aa}</B><BR>{bb}</FONT></TD></TR></TABLE>)",
    R"(<TABLE border width=100% BGCOLOR="#{c5}"><TR><TD><FONT SIZE=1><B>{aa}</B><BR>{bb}</FONT></TD></TR></TABLE>)",
    R"(<B>)",
    {},  // the footer, made with the maker's address
    R"(<td align="center"><img src="{p1}" alt="{p2}" border="4"></td>)",
    R"(<TD>)",
    R"(</TD>)",
    R"(<TABLE border width=100% BGCOLOR="#{c2}">)",
    R"(<TABLE border=3 width=100%><TR><TD BGCOLOR="#{c3}"><CENTER><FONT SIZE=5>{01}</FONT></CENTER></TD></TR></TABLE>)",
    R"(<frameset rows="100,*">)",
    R"(<frame name="header" scrolling="no" noresize src="index0.htm">)",
    R"(<frame name="main" scrolling="auto" src="index1.htm">)",
    R"(</frameset>)",
    R"(</B>)",
    R"(<CENTER><FONT SIZE=5 color="#ff0000">{02}</FONT><BR><B><font size=4>)",
    R"(</CENTER>)",
    R"(<basefont face="{f1}">)",
    R"(</font>)",
    R"(<head><title>{01}</title></head>)",
};

// The scan relies on names of exactly two characters; a longer name between braces is left as
// plain text.
constexpr size_t kPlaceholderLength = 4;  // "{" + two characters + "}"

}  // namespace

HtmlFragments::HtmlFragments(std::string_view makerSite, std::vector<std::pair<std::string, std::string>> siteValues)
    : siteValues_(std::move(siteValues)) {
    for (int n = 0; n < kHtmlFragmentCount; ++n) fragments_[n] = kTable[n];
    fragments_[kFooter] = std::string(kFooterStart).append(makerSite).append(kFooterEnd);
}

// The first match wins, so a value given for one call overrides a site value of the same name. The
// result is a view of the caller's text or of siteValues_, valid while Append runs.
std::optional<std::string_view> HtmlFragments::Find(std::string_view name,
                                                    std::initializer_list<HtmlValue> values) const {
    for (const HtmlValue& value : values)
        if (value.name == name) return value.value;
    for (const auto& [siteName, siteValue] : siteValues_)
        if (siteName == name) return siteValue;
    return std::nullopt;
}

// n must be 0 to 57; it is not checked. `copied` marks how far the fragment has been written. In
// fragment 32 the first brace is at 15: characters 0 to 14 go out, then the value of {15}, and
// `copied` becomes 19. The next brace is found at 22, and after its value the closing tag from 26
// on is appended.
void HtmlFragments::Append(std::string& page, int n, std::initializer_list<HtmlValue> values) const {
    const std::string& fragment = fragments_[n];
    size_t copied = 0;
    for (size_t at = fragment.find('{'); at != std::string::npos; at = fragment.find('{', at + 1)) {
        // A brace without its partner three characters on is ordinary text. The size test comes
        // first, so the index stays inside the fragment.
        if (at + kPlaceholderLength > fragment.size() || fragment[at + kPlaceholderLength - 1] != '}') continue;
        const std::optional<std::string_view> value = Find(std::string_view(fragment).substr(at + 1, 2), values);
        // `copied` stays where it is, so the unfilled placeholder goes out unchanged with the next
        // piece.
        if (!value) continue;
        page.append(fragment, copied, at - copied);
        page.append(*value);
        copied = at + kPlaceholderLength;
        // The loop searches from at + 1, so one is taken off here; otherwise a placeholder
        // directly after this one would be missed.
        at = copied - 1;
    }
    // Writes what follows the last filled placeholder, or the whole fragment when none was filled.
    page.append(fragment, copied, std::string::npos);
}

}  // namespace kinreed
