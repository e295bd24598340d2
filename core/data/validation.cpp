/*
 * Passes stop and start requests on to one installed control, held as a plain pointer and not
 * deleted here.
 */
#include "data/validation.h"

namespace kinreed {

namespace {
ValidationControl* installed = nullptr;
}

void InstallValidationControl(ValidationControl* control) { installed = control; }

void StopValidation() {
    if (installed) installed->Stop();
}

void StartValidationTimer() {
    if (installed) installed->StartTimer();
}

}  // namespace kinreed
