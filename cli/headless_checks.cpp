/*
 * Switches all checks on before clearing the two for pictures; in the opposite order the fill
 * would switch them on again.
 */
#include "headless_checks.h"

namespace kinreed::cli {

DataCheckSettings HeadlessChecks() {
    DataCheckSettings settings;
    settings.Checks.fill(true);
    settings.Checks[kCheckPersonPictures] = settings.Checks[kCheckFamilyPictures] = false;
    settings.Limits = {100, 15, 15, 50};
    return settings;
}

}  // namespace kinreed::cli
