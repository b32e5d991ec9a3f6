#pragma once

#include <any>
#include <string>

#include "engine/core/ref.h"

namespace hm {

/// What buttons ask of the game flow. Each travels on the message bus under its own name, without a filter.
enum class GameMessageType {
    GAME_LOAD = 0,
    GAME_START,
    GAME_PAUSE,
    GAME_RESUME,
    GAME_RESUME_START,
    GAME_RESTART,
    GAME_NEXT,
    UI_BACK_HOME = 100,
    UI_OPEN_CARSHOP,
    UI_OPEN_CHEST,
    UI_BACK,
    UI_OPEN_SETTING,
    UI_OPEN_SHOP,
    UI_OPEN_GIFT,
    UI_OPEN_DAILYBONUS,
    UI_OPEN_GAMESETTING,
    NONE = 1000,
};

std::string ToString(GameMessageType type);

/// The names of the messages that travel with a filter.
namespace EMessageType {
inline constexpr char UpdateResource[] = "UpdateResource";    ///< To "UI": a balance has changed.
inline constexpr char ResourceChanged[] = "ResourceChanged";  ///< To "UI": a counter shows a new value.
inline constexpr char LevelStarActive[] = "LevelStarActive";  ///< To "Level": a crown has reached its slot.
}  // namespace EMessageType

namespace GlobalFunc {
void SendMessage(Ref<Tracked> sender, std::string filter, std::string type, std::any data = {});
void SendMessage(std::string type);
}  // namespace GlobalFunc

}  // namespace hm
