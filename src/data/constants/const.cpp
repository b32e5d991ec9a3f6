/*
 * Keeps the channel and the experiment tag of the running build in one shared object, and composes
 * content names from the fixed parts in the header. Paths are relative to their group, with "/"
 * between folder and file.
 */
#include "data/constants/const.h"

#include <fmt/format.h>

#include "data/constants/item_const_data.h"
#include "engine/core/application.h"
#include "framework/utility/game_utility.h"

namespace hm::Const {
namespace {

// These values hold until a setter is called.
struct Build {
    ChannelEnum channel = ChannelEnum::ZNCN;
    std::string tag = ItemConstData::defaultChannel;
};

}  // namespace

ChannelEnum CHANNEL() {
    return Global<Build>().channel;
}

// Refers to the stored tag itself, so a reference that is kept shows the text of a later
// SetSelectedChannel.
const std::string& SelectedChannel() {
    return Global<Build>().tag;
}

void SetChannel(ChannelEnum channel) {
    Global<Build>().channel = channel;
}

void SetSelectedChannel(std::string_view tag) {
    Global<Build>().tag = tag;
}

// Gives "config-147": the hyphen comes from RES_VER.
std::string RES_GROUP_CONFIG() {
    return fmt::format("config{}", RES_VER);
}

// Carries the same suffix as the config group, here "allver-147.ver.txt", so a new RES_VER renames
// both.
std::string FILE_VERSION() {
    return fmt::format("allver{}.ver.txt", RES_VER);
}

std::string GetSongPath(std::string_view file) {
    return fmt::format("{}/{}.mp3", SongPath, file);
}

std::string GetNotePath(std::string_view file) {
    return fmt::format("{}/{}.txt", NotePath, file);
}

std::string GetTablePath(std::string_view file) {
    return fmt::format("{}/{}.txt", ResTables, file);
}

std::string GetImagePath(std::string_view file) {
    return fmt::format("{}/{}.png", ImagePath, file);
}

Color RedColor() {
    return GameUtility::HexToColor("#FF5353");
}

}  // namespace hm::Const
