#pragma once
// The user's folders that an installation may write to besides its destination: the
// desktop's applications, icons and MIME types, and the settings of default programs.
#include <filesystem>

namespace kinreed::setup {

struct UserPlaces {
    std::filesystem::path home;
    std::filesystem::path dataHome;    // $XDG_DATA_HOME, else ~/.local/share
    std::filesystem::path configHome;  // $XDG_CONFIG_HOME, else ~/.config

    std::filesystem::path Applications() const { return dataHome / "applications"; }
    std::filesystem::path Mime() const { return dataHome / "mime"; }
    std::filesystem::path Icons() const { return dataHome / "icons" / "hicolor" / "48x48"; }
    std::filesystem::path MimeApps() const { return configHome / "mimeapps.list"; }
};

// From the environment.
UserPlaces CurrentUserPlaces();

}  // namespace kinreed::setup
