#pragma once
// The frame page "default.htm" with its header frame "index0.htm", and the letter
// pages index1.htm, index2.htm, ...: first the persons on the pages by their index key,
// a page per first character, then the places cited on them, a page per first letter.
namespace kinreed {

class HtmlSiteWriter;

// Written after every person page, when the shared records' used flags are complete.
void WriteIndexPages(HtmlSiteWriter& site);

}  // namespace kinreed
