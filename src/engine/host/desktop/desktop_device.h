#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/host/device.h"

namespace hm {

/// This machine in the role of an Android phone: its real memory size and locale, and no notch.
Device DesktopDevice();

/// Turns a POSIX locale such as "pt_BR.UTF-8" into a language tag.
std::string LanguageTag(std::string_view posixLocale);

/// The user's folders, by the XDG conventions. Empty when there is no home folder.
std::filesystem::path UserDataFolder();
std::filesystem::path UserMusicFolder();

}  // namespace hm
