#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"

namespace hm {

/// Decodes a short clip that comes with the game, by its resource path without an extension: "Audio/calibration".
/// Null, after a warning, when it is missing or broken.
AudioClipPtr LoadBuiltInClip(const std::string& path);

/// Every such clip in a resource folder, by name.
std::map<std::string, AudioClipPtr> LoadBuiltInClips(const std::string& folder);

}  // namespace hm
