/*
 * Builds the caption by plain concatenation, so an empty title still leaves the leading spaces.
 */
#include "trees/treecaption.h"

#include "app/langtext.h"
#include "app/textutil.h"

namespace kinreed {

std::string TreeCaption(const std::string& title, int32_t personCount) {
    return title + "   (" + IntText(personCount) + LangText(69) + ")";
}

}  // namespace kinreed
