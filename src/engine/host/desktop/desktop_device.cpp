/*
 * Answers questions about the device and the user's folders from environment variables, SDL and
 * the XDG configuration. An unset variable counts as an empty one throughout, and each lookup then
 * moves on to its fallback.
 */
#include "engine/host/desktop/desktop_device.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL_cpuinfo.h>

namespace hm {
namespace {

namespace fs = std::filesystem;

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Stays empty without a home folder; joining would give a path relative to the working directory.
fs::path UnderHome(const fs::path& relative) {
    const fs::path home = EnvironmentVariable("HOME");
    return home.empty() ? home : home / relative;
}

fs::path XdgFolder(const char* variable, const fs::path& fallbackUnderHome) {
    const fs::path folder = EnvironmentVariable(variable);
    // A relative path is ignored, and so is an unset variable, since an empty path is not
    // absolute.
    return folder.is_absolute() ? folder : UnderHome(fallbackUnderHome);
}

std::string UserLocale() {
    // In order of precedence: the first variable that is not empty wins.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = EnvironmentVariable(variable); !locale.empty()) return locale;
    }
    return {};
}

}  // namespace

Device DesktopDevice() {
    return {.model = "Linux desktop", .systemMemoryMegabytes = SDL_GetSystemRAM(), .locale = LanguageTag(UserLocale())};
}

std::string LanguageTag(std::string_view posixLocale) {
    // Cuts off the encoding and the modifier, so "C.UTF-8" becomes "C" and then "en-US".
    std::string tag(posixLocale.substr(0, posixLocale.find_first_of(".@")));
    if (tag.empty() || tag == "C" || tag == "POSIX") return "en-US";
    std::ranges::replace(tag, '_', '-');
    return tag;
}

fs::path UserDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path UserMusicFolder() {
    constexpr std::string_view key = "XDG_MUSIC_DIR=\"";
    constexpr std::string_view home = "$HOME/";

    // If the file cannot be opened, the loop reads no line and the default at the end applies.
    std::ifstream folders(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(key) || !line.ends_with('"')) continue;
        // The text between the quotes: "$HOME/Audio" then leads to Audio under the home folder.
        const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with('/')) return value;
        // The home folder itself stands for "none".
        if (value.starts_with(home) && value != home) return UnderHome(value.substr(home.size()));
    }
    return UnderHome("Music");
}

}  // namespace hm
