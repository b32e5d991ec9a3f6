/*
 * Converts between board ids and their names through one table that is indexed by the id.
 */
#include "framework/boards/wnd_name.h"

namespace hm {
namespace {

// The order must follow the enum, since a name's position is its id: "exit" at index 2 is
// WndName::exit.
constexpr std::array<std::string_view, static_cast<int>(WndName::Max)> names{
    "level",    "pause",         "exit",    "waiting", "gameplay", "gameOver",   "gameRevive",  "loading",
    "settings", "languages",     "shop",    "rateUs",  "share",    "about",      "gift",        "dailyBonus",
    "hintBox",  "continuePanel", "carShop", "aboutus", "diyMusic", "iosConfirm", "adjustMusic", "search"};

}  // namespace

std::string_view ToString(WndName board) {
    const auto index = static_cast<std::size_t>(board);
    return index < names.size() ? names[index] : "none";
}

std::optional<WndName> WndNameFromString(std::string_view name) {
    // The match is exact in letter case, and "none" is not in the table, so it gives nullopt.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<WndName>(found - names.begin());
}

}  // namespace hm
