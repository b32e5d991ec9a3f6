/*
 * Gives each game message the name under which it travels and puts messages on the bus, in a full
 * form with sender, filter and data or as a bare name.
 */
#include "framework/messages/message_types.h"

#include "engine/core/message_bus.h"

namespace hm {

std::string ToString(GameMessageType type) {
    using enum GameMessageType;
    // Without a default case the compiler can warn of an enumerator that is not handled. A value
    // outside the enum, such as 50, falls through to "NONE".
    switch (type) {
        case GAME_LOAD: return "GAME_LOAD";
        case GAME_START: return "GAME_START";
        case GAME_PAUSE: return "GAME_PAUSE";
        case GAME_RESUME: return "GAME_RESUME";
        case GAME_RESUME_START: return "GAME_RESUME_START";
        case GAME_RESTART: return "GAME_RESTART";
        case GAME_NEXT: return "GAME_NEXT";
        case UI_BACK_HOME: return "UI_BACK_HOME";
        case UI_OPEN_CARSHOP: return "UI_OPEN_CARSHOP";
        case UI_OPEN_CHEST: return "UI_OPEN_CHEST";
        case UI_BACK: return "UI_BACK";
        case UI_OPEN_SETTING: return "UI_OPEN_SETTING";
        case UI_OPEN_SHOP: return "UI_OPEN_SHOP";
        case UI_OPEN_GIFT: return "UI_OPEN_GIFT";
        case UI_OPEN_DAILYBONUS: return "UI_OPEN_DAILYBONUS";
        case UI_OPEN_GAMESETTING: return "UI_OPEN_GAMESETTING";
        case NONE: break;
    }
    return "NONE";
}

void GlobalFunc::SendMessage(Ref<Tracked> sender, std::string filter, std::string type, std::any data) {
    // The bus takes type before filter and sender, the reverse of this function's parameters.
    MessageBus::Send({std::move(type), std::move(filter), std::move(sender), std::move(data)});
}

void GlobalFunc::SendMessage(std::string type) {
    MessageBus::Send({std::move(type)});
}

}  // namespace hm
