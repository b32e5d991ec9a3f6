#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/task.h"
#include "framework/boards/wnd_name.h"

namespace hm {

class BasicController;

/// The way from one of the player's own files to its run: decoding, the length test, the chart and the song record.
namespace CustomSongLoader {

constexpr bool IsPlayableLength(float seconds) {
    return seconds > 30 && seconds < 300;
}

/// Makes the next level a custom one, and shows the loading board in its look for that.
void ShowLoadingBoard();

/// Runs behind the loading board and ends in the game or, with a toast, on `failureBoard`. Leaving the loading board
/// cancels it. The path is taken literally.
Task Load(std::string path, Ref<BasicController> generator, WndName failureBoard);

/// The same for a song played before, by the "file://" address of its record. A failure leads home.
Task LoadSaved(std::string address);

/// All that the play button of a saved song does: shows the loading board, and has the game manager run `LoadSaved`.
void PlaySaved(std::string address);

}  // namespace CustomSongLoader
}  // namespace hm
