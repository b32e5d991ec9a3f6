/*
 * Runs the typed commands of the developers' panel. `executeCommand` takes the text out of the
 * field, walks the table from `Commands` and hands the first match the input without its word;
 * later entries are not tried. Numeric commands go through `With`, which parses the argument
 * before acting. The table is built anew for each run, so its actions can refer to the panel.
 */
#include "analysis/charts/chart_rows.h"
#include "data/cars/car_data_manager.h"
#include "data/constants/item_const_data.h"
#include "data/currency/diamonds_manager.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "devtools/panels/back_door_manager.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_manager.h"

namespace hm {
namespace {

struct Command {
    /// Takes the input without the word.
    using Action = std::function<void(const std::string& argument)>;

    std::string_view word;
    Action run;
    bool mustBeAll = false;  ///< Otherwise the input need only contain the word.

    bool Matches(std::string_view input) const { return mustBeAll ? input == word : Contains(input, word); }
};

/// An action that runs when its argument reads as a number.
template <class Number, class Use>
Command::Action With(std::optional<Number> (*parse)(std::string_view), Use use) {
    // The parser fixes the number's type: `ParseInt` gives an int, `ParseFloat` a float. If it
    // rejects the argument the command does nothing, yet it still counts as the match.
    return [parse, use](const std::string& argument) {
        if (const auto number = parse(argument)) use(*number);
    };
}

void AddDiamonds(int amount) {
    const auto wallet = DiamondsManager::Instance();
    // Added in 64 bits, since an int could overflow: 2147483000 and 1000 make 2147484000, which no
    // int holds, so the balance stays as it was instead of being capped.
    const std::int64_t sum = std::int64_t{wallet->Diamonds()} + amount;
    if (std::in_range<int>(sum)) wallet->SetDiamonds(static_cast<int>(sum));
}

void UnlockCars(const std::function<bool(const CarData&)>& chosen) {
    for (const CarPtr& car : CarDataManager::Instance().GetAllItem()) {
        if (chosen(*car)) car->SetIsUnLock(1);
    }
}

void UnlockCar(int carId) {
    if (const CarPtr car = CarDataManager::Instance().GetItem(carId)) car->SetIsUnLock(1);
}

void StoreChannel(const std::string& argument) {
    const std::map<std::string, const char*> tags{{"0", ItemConstData::defaultChannel},
                                                  {"1", ItemConstData::songdata},
                                                  {"2", ItemConstData::adi1},
                                                  {"3", ItemConstData::adi2}};
    // An argument other than "0" to "3" leaves the stored channel alone, and after this check `at`
    // can't throw.
    if (tags.contains(argument)) GameManager::SetSelectedChannel(tags.at(argument));
}

/// In steps, since each store can pass one milestone only.
void AddTestRevenue() {
    constexpr int steps = 4;
    constexpr float revenuePerStep = 0.02f;
    for (int step = 0; step < steps; ++step) {
        // Reads back what the previous step stored, so 0.1 grows to about 0.18 over the four
        // steps. A stored text that isn't a number counts as 0.
        const double revenue = ParseDouble(DataManager::PlayerRevenue()).value_or(0);
        DataManager::SetPlayerRevenue(ToText(revenue + double{revenuePerStep}));
    }
}

// Returns the readout, so that a command can show it and set its text in one expression.
Text& Reveal(Text& readout) {
    readout.Object().Parent()->SetActive(true);
    return readout;
}

/// In the order in which they are tried.
std::vector<Command> Commands(BackDoorManager& panel) {
    // Most words match anywhere in the input, so order matters: "channel@2" also contains
    // "channel", and if the shorter word came first, the command would show the channel instead of
    // setting it. Put a new word before any entry whose word it contains.
    return {
        {"diamonds@", With(ParseInt, AddDiamonds)},
        {"allsongs", [](auto&) { BackDoorManager::UnlockAllSong(); }},
        {"noads", [](auto&) { GameManager::Instance()->openADS = false; }},
        {"freediy", [](auto&) { GameManager::Instance()->DiyAds = false; }, true},
        {"rank", With(ParseInt, [](int rank) { Global<ChartOptions>().diyNoteRank = rank; })},
        {"sensitivity", [&panel](auto&) { Reveal(*panel.BackDoorSentivity); }},
        {"speed@", With(ParseFloat, [](float speed) { GameManager::Instance()->CarSpeed = speed; })},
        {"offset@", With(ParseFloat, DataManager::SetChangeTime)},
        {"car@", With(ParseInt, UnlockCar)},
        {"milecars", [](auto&) { UnlockCars([](const CarData& car) { return car.LockType() == CARLOCKTYPE::MILE; }); }},
        {"mileage@", With(ParseInt, [](int bonus) { ItemConstData::Run().MilegaNumber = bonus; })},
        {"scale@", With(ParseInt, [](int percent) { ItemConstData::Run().RtCameraNum = static_cast<float>(percent); })},
        {"channel@", StoreChannel},
        {"channel", [&panel](auto&) { Reveal(*panel.qdText).SetText(GameManager::SelectedChannel()); }},
        {"hittime", [&panel](auto&) { panel.OpenXianshiDaJiShiJian = true, Reveal(*panel.XianshiDaJiShiJian); }},
        {"revenue", [](auto&) { AddTestRevenue(); }},
        {"allcars", [](auto&) { UnlockCars([](const CarData& car) { return car.IsUnLock() != 1; }); }},
    };
}

}  // namespace

void BackDoorManager::executeCommand() {
    // Kept as a copy, because the field is emptied before the command runs. "diamonds@500" leaves
    // "500" as the argument, and an input that matches no entry is dropped.
    const std::string input = gmInput->GetText();
    gmInput->SetText("");
    for (const Command& command : Commands(*this)) {
        if (command.Matches(input)) return command.run(Replace(input, command.word, ""));
    }
}

void BackDoorManager::UnlockAllSong() {
    for (const SongPtr& song : SongDataManager::Instance().GetAllItem()) {
        if (!song->IsUnLock()) song->SetIsUnLock(1);
    }
}

}  // namespace hm
