#pragma once

namespace hm {

/// How far a song of the home screen is on its way to being heard.
enum class PlayState { stop, load, fade, play, none };

}  // namespace hm
