#pragma once

#include <optional>
#include <string_view>

namespace hm {

/// The ids of the boards; each is also the board's index in `WindowManager::boards`.
enum class WndName {
    none = -1,
    level,
    pause,
    exit,
    waiting,
    gameplay,
    gameOver,
    gameRevive,
    loading,
    settings,
    languages,
    shop,
    rateUs,
    share,
    about,
    gift,
    dailyBonus,
    hintBox,
    continuePanel,
    carShop,
    aboutus,
    diyMusic,
    iosConfirm,
    adjustMusic,
    search,
    Max
};

std::string_view ToString(WndName board);
std::optional<WndName> WndNameFromString(std::string_view name);

}  // namespace hm
