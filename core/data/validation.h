#pragma once
// The background validation runs every minute; whatever replaces, loads or
// writes the lists stops it first and starts its timer again afterwards.

namespace kinreed {

class ValidationControl {
public:
    virtual ~ValidationControl() = default;
    virtual void Stop() = 0;
    virtual void StartTimer() = 0;
};

// Installed by the thread module; without one both calls do nothing.
void InstallValidationControl(ValidationControl* control);
void StopValidation();
void StartValidationTimer();

}  // namespace kinreed
