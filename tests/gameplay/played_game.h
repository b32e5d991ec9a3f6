#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/songs/note_data.h"
#include "data/songs/song_level_data.h"
#include "driver/player.h"
#include "framework/boards/window_manager.h"
#include "gameplay/player/player_controller.h"
#include "support/temp_folder.h"

namespace hm {

/// The setup of a player who has the guide song behind them.
GameSetup ReturningPlayer(const std::filesystem::path& dataFolder);

/// The whole game of a returning player, at its home board. A wait that runs out throws, and so ends the test.
class PlayedGame {
public:
    explicit PlayedGame(int framesPerSecond = 60);
    /// Any player's game, at its first frame.
    explicit PlayedGame(GameSetup setup, int framesPerSecond = 60);

    /// Enters the song and waits until its run can be started.
    void Load(const SongPtr& song);
    /// Starts the loaded level's run, and waits through the camera's run-in.
    void Begin();
    /// Begins a run of the first song with these rows in place of its chart, and without its crowns and coins.
    void BeginChart(std::vector<NoteData> rows);
    /// Pauses, resumes, and waits through the countdown; `whileStopped` is called after each frame of all that.
    void PauseAndResume(const std::function<void()>& whileStopped = [] {});

    void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
    void WaitForBoard(WndName board, double seconds = 30);

    /// The properties of each event of that name that the second analytics service has been sent, oldest first.
    std::vector<nlohmann::json> Sent(std::string_view event) const;

    static const std::vector<SongPtr>& Songs();
    static PlayerController& Run() { return *PlayerController::Instance(); }
    static bool IsPlaying();

private:
    TempFolder folder_;

public:
    Player player;
};

/// How far apart, along the ground, the car is from the note of the row that is being judged.
float DistanceToJudgedNote();

}  // namespace hm
