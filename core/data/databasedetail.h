#pragma once
// Pieces shared by the database's own source files; not for other callers.
#include <cstddef>

#include "app/langtext.h"
#include "app/userinterface.h"
#include "data/validation.h"

namespace kinreed::detail {

// Longest database file name the program keeps.
constexpr size_t kMaxFileNameLength = 120;

// Numbered messages of the database file.
constexpr int kWriteFailedError = 1;
constexpr int kCannotOpenFileError = 5;
constexpr int kNoFileNameError = 6;
constexpr int kDamagedFileError = 1786;

// Hourglass cursor while an operation runs.
class BusyCursor {
public:
    BusyCursor() { UI().SetBusyCursor(true); }
    ~BusyCursor() { UI().SetBusyCursor(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The busy-message window with a language text while the lists are read or written.
class BusyMessage {
public:
    explicit BusyMessage(int text) { UI().ShowBusyMessage(LangText(text)); }
    ~BusyMessage() { UI().HideBusyMessage(); }
    BusyMessage(const BusyMessage&) = delete;
    BusyMessage& operator=(const BusyMessage&) = delete;
};

// Keeps the background validation off the lists while they are replaced or written.
class ValidationPause {
public:
    ValidationPause() { StopValidation(); }
    ~ValidationPause() { StartValidationTimer(); }
    ValidationPause(const ValidationPause&) = delete;
    ValidationPause& operator=(const ValidationPause&) = delete;
};

}  // namespace kinreed::detail
