/*
 * Answers lookups on compiled-in data: a car's colour id, a colour's text and a country's revenue
 * milestones. The three car colour getters go through one table in `CarColourOf`, so an id gives
 * paint, name and particles from the same row. The policy addresses and the `RunState` are held in
 * application globals, so callers of `Run()` share and change one state.
 */
#include "data/constants/item_const_data.h"

#include "engine/core/application.h"
#include "engine/format/strings.h"
#include "engine/host/host_settings.h"
#include "framework/utility/game_utility.h"

namespace hm::ItemConstData {
namespace {

struct CarColour {
    std::string_view id;
    const char* paint;
    const char* name;
    const char* particles;
};

// An unknown id gives grey paint with the name and particles of "1". The `id` of that result views
// the caller's characters, so it must not outlive them; the three colour strings are literals and
// may be kept.
CarColour CarColourOf(std::string_view id) {
    static constexpr CarColour colours[] = {
        {"1", "#3D4413", "green", "#00FF29"},  {"2", "#480242", "violet", "#FF00E2"},
        {"3", "#0B3A3F", "blue", "#005EFF"},   {"4", "#491717", "red", "#FF003E"},
        {"5", "#4D2612", "yellow", "#FFDE00"}, {"6", "#5300FF", "bluepurple", "#5300FF"},
        {"7", "#0050FF", "black", "#8BE7FD"},
    };
    for (const CarColour& colour : colours) {
        if (colour.id == id) return colour;
    }
    return {id, "#ABABAB", "green", "#00FF29"};
}

}  // namespace

// Built at the first call and then kept, so the reference stays valid. Each row ascends, and other
// countries have no entry.
const std::map<std::string, std::array<float, 5>>& AdLTV_OneDay_Top_Dic() {
    static const std::map<std::string, std::array<float, 5>> thresholds = {
        {"US", {0.073f, 0.1f, 0.136f, 0.193f, 0.305f}},
        {"VN", {0.011f, 0.015f, 0.02f, 0.03f, 0.049f}},
        {"RU", {0.012f, 0.017f, 0.023f, 0.033f, 0.053f}},
    };
    return thresholds;
}

std::string Privacy() {
    return Global<HostSettings>().privacyUrl;
}

std::string TermOfService() {
    return Global<HostSettings>().termsUrl;
}

RunState& Run() {
    return Global<RunState>();
}

std::string GetColor16(std::string_view name) {
    return CarColourOf(name).paint;
}

std::string GetColorName(std::string_view name) {
    return CarColourOf(name).name;
}

std::string GetColorOverLifetimeColor(std::string_view name) {
    return CarColourOf(name).particles;
}

Color GetLeftColor(std::string_view color16) {
    // The size counts the '#': 7 is "#RRGGBB" and 9 adds the alpha. "#FFF" has 4 and gives the
    // clear colour.
    if (color16.starts_with('#'))
        return color16.size() == 7 || color16.size() == 9 ? GameUtility::HexToColor(color16) : Colors::clear;

    static const std::map<std::string, std::uint32_t> named = {
        {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF},  {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF},
        {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},   {"magenta", 0xFF00FF},
        {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500}, {"purple", 0x800080},
        {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
    };
    // The names are in lower case, so the text is lowered first: "Red" finds "red" and gives
    // 0xFF0000.
    const auto found = named.find(ToLowerAscii(color16));
    return found == named.end() ? Colors::clear : Color::FromHex(found->second);
}

std::vector<std::string> StringToArray(std::string_view str) {
    return Split(str, ',');
}

// Car 3 and index 2 give "3_2_LockNum" or "3_2_isUnLock". Values stored under these keys are lost
// to the game if the format changes.
std::string GetColorLockPath(int carid, int index, IsUnlockOrLockNum type) {
    return fmt::format("{}_{}_{}", carid, index, type == IsUnlockOrLockNum::LockNum ? "LockNum" : "isUnLock");
}

}  // namespace hm::ItemConstData
