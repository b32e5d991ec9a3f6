/*
 * Loads bundled WAV clips from the install folder, turning an audio error into a warning and a
 * null clip.
 */
#include "content/audio/built_in_clips.h"

#include "engine/core/application.h"

namespace hm {
namespace {

constexpr char clipExtension[] = ".wav";

std::filesystem::path ResourceFolder() {
    return App().Env().installFolder / "content/android/resources";
}

}  // namespace

AudioClipPtr LoadBuiltInClip(const std::string& path) {
    try {
        return AudioClip::Load(ResourceFolder() / (path + clipExtension));
    } catch (const AudioError& error) {
        Log::Warning("[SoundManager] {}: {}", path, error.what());
        return nullptr;
    }
}

std::map<std::string, AudioClipPtr> LoadBuiltInClips(const std::string& folder) {
    std::map<std::string, AudioClipPtr> clips;
    std::error_code missing;
    // With the error code, a missing folder gives an empty map instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(ResourceFolder() / folder, missing)) {
        if (entry.path().extension() != clipExtension) continue;
        // Clips that fail to load are left out of the map.
        if (auto clip = LoadBuiltInClip(folder + '/' + entry.path().stem().string())) clips[clip->name] = clip;
    }
    return clips;
}

}  // namespace hm
