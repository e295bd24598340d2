#include "userplaces.h"

#include <cstdlib>

namespace kinreed::setup {

namespace {

std::filesystem::path FromEnvironment(const char* name, const std::filesystem::path& fallback) {
    const char* value = std::getenv(name);
    // The desktop ignores a relative folder in these variables, and so do we.
    if (value && *value && std::filesystem::path(value).is_absolute()) return value;
    return fallback;
}

}  // namespace

UserPlaces CurrentUserPlaces() {
    UserPlaces places;
    const char* home = std::getenv("HOME");
    places.home = home && *home ? home : "/";
    places.dataHome = FromEnvironment("XDG_DATA_HOME", places.home / ".local" / "share");
    places.configHome = FromEnvironment("XDG_CONFIG_HOME", places.home / ".config");
    return places;
}

}  // namespace kinreed::setup
