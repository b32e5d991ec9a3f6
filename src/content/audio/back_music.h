#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hm {

struct SongLevelData;

namespace GlobalFunc {

/// Starts the home music: the song last played, or else the one near the top of the home list.
void PlayBackMusic();
/// The song chosen for the home music, or else the first of the catalogue.
std::shared_ptr<SongLevelData> GetPlaySong();
void StopMusic();
void StopBackMusic();

/// Marks a moment that has a sound's name but no sound: it plays nothing and never calls `onPlay`.
inline void PlaySound(const std::string& /*soundName*/, const std::function<void()>& /*onPlay*/ = {}) {}

}  // namespace GlobalFunc
}  // namespace hm
