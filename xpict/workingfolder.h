#pragma once
#include <QString>

namespace xpict {

// The picture folder that holds the catalogue and the copies of the pictures,
// with a trailing separator: XPICT_FOLDER when that is set, otherwise "xpict_2"
// in the user's data folder. Read on every call, so a changed setting takes
// effect at the next operation.
QString WorkingFolder();

}  // namespace xpict
