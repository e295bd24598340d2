#pragma once
// Writes the note model as rich text (RTF 1.x, Windows-1252) that the
// rich-edit control, word processors and our own reader load.
#include <string>

#include "app/richtextmodel.h"

namespace kinreed {

std::string WriteRtf(const RichTextDocument& document);

}  // namespace kinreed
