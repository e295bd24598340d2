#pragma once
// Reads rich text (RTF) as word processors and the rich-edit control write it.
// Reading never fails: what is not understood is skipped, and a damaged or
// truncated text gives the text read up to the damage.
#include <string_view>

#include "app/richtextmodel.h"

namespace kinreed {

RichTextDocument ReadRtf(std::string_view rtf);

}  // namespace kinreed
