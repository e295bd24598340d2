#pragma once
// The validation a headless run makes: every check but the pictures, which need the
// picture library, with the limits 100, 15, 15 and 50 years.
#include "check/datachecksettings.h"

namespace kinreed::cli {

DataCheckSettings HeadlessChecks();

}  // namespace kinreed::cli
