// The commands and the state fields that know the game. Reading a field must not change the game: it creates no
// manager, and is null while its owner does not exist.
#include <nlohmann/json.hpp>

#include "analysis/charts/analyse_file.h"
#include "data/currency/diamonds_manager.h"
#include "data/state/data_manager.h"
#include "driver/driver.h"
#include "driver/lines.h"
#include "driver/run_figures.h"
#include "engine/storage/key_value_store.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/showroom/display_car_manager.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr double defaultBoardWaitSeconds = 30;

/// A field that is read from a component while there is one.
template <class Owner, class Read>
Driver::Field FieldOf(Ref<Owner> (*find)(), Read read) {
    // The field outlives this call, so it copies both pointers. It looks the owner up at each
    // reading, because the owner can come and go between two of them. `std::invoke` takes pointers
    // to methods and to data members alike.
    return [=] {
        const Ref<Owner> owner = find();
        return owner ? nlohmann::json(std::invoke(read, *owner)) : nlohmann::json();
    };
}

// `none` also stands for there being no window manager yet.
WndName CurrentBoard() {
    const auto windows = WindowManager::Instance();
    return windows ? windows->currentBoard : WndName::none;
}

// Commands need the flow to exist and fail with a message when it does not, unlike the fields,
// which turn null.
GameManager& Flow() {
    const auto flow = FindComponent<GameManager>();
    if (!flow) throw LineError("the home scene has not loaded");
    return *flow;
}

void WaitForBoard(Player& player, Arguments& arguments) {
    const auto board = WndNameFromString(arguments.Word());
    if (!board) throw LineError("there is no such board");
    // The time is optional: without one the wait lasts up to 30 virtual seconds, with `5` after
    // the board's name up to 5.
    const double seconds = arguments.Empty() ? defaultBoardWaitSeconds : arguments.Seconds();
    // The condition is tested before the first frame, so a board that is already open costs no
    // time.
    if (!player.WaitUntil([&] { return CurrentBoard() == board; }, seconds)) {
        throw LineError(fmt::format("the board is {} after {} seconds", ToString(CurrentBoard()), seconds));
    }
}

void EnterSong(int songId) {
    // Fetched before the song is looked up, so a missing home scene is the error reported first.
    GameManager& flow = Flow();
    const SongPtr song = GameManager::GetSongIdData(songId);
    if (!song) throw LineError("there is no such song");
    flow.EnterGame(song, Event_Type::btn_main_play);
}

}  // namespace

void AddGameLines(Driver& driver, Player& player) {
    driver.AddCommand("wait-board", [&](Arguments& arguments) { WaitForBoard(player, arguments); });
    // The right side of an assignment is evaluated first, so a word other than on or off is
    // reported even when there is no flow.
    driver.AddCommand("autodrive", [](Arguments& arguments) { Flow().isAutoDrive = arguments.Switch(); });
    driver.AddCommand("enter", [](Arguments& arguments) { EnterSong(arguments.Integer()); });
    driver.AddCommand("analyse", [&](Arguments& arguments) {
        // Parsed and printed again, so that the result leaves through `Print` like the driver's
        // other JSON.
        driver.Print(nlohmann::json::parse(AnalyseFile(arguments.Rest()).ToJson()));
    });

    driver.AddField("board", [] { return ToString(CurrentBoard()); });
    driver.AddField("playing", FieldOf(GameManager::Existing, &GameManager::IsPlaying));
    driver.AddField("song", FieldOf(GameManager::Existing, &GameManager::currentSongId));
    driver.AddField("car", FieldOf(DisplayCarManager::Instance, &DisplayCarManager::currentSelectCarId));
    // This and the next five read the figures noted after the latest frame, not the play scene
    // itself, so a script can still test them once the level is gone.
    driver.AddField("timer", [] { return LastRun().timer; });
    driver.AddField("score", [] { return LastRun().score; });
    driver.AddField("combo", [] { return LastRun().combo; });
    driver.AddField("hits", [] { return LastRun().hits; });
    driver.AddField("notes", [] { return LastRun().notes; });
    driver.AddField("crowns", [] { return LastRun().crowns; });
    driver.AddField("diamonds", FieldOf(DiamondsManager::Instance, &DiamondsManager::Diamonds));
    driver.AddField("trophies", FieldOf(DiamondsManager::Instance, &DiamondsManager::Trophy));
    driver.AddField("mileage", DataManager::Mileage);
    // Read from the store, so that no manager has to exist for it.
    driver.AddField("language", [] { return PlainStore().GetString("UsedLanguage_DataName"); });
}

}  // namespace hm
