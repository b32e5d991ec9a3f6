#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

/// What is fixed for a build: its channel, the names of its content and of its sounds.
namespace hm::Const {

enum class ChannelEnum { OverSea, ZNCN };

/// The distribution channel, which selects tables, button layouts and the popups that may open.
ChannelEnum CHANNEL();
/// The experiment tag, to be compared with the tags of `ItemConstData`.
const std::string& SelectedChannel();

/// These make the running application another build. They must be called before the tables are first used.
void SetChannel(ChannelEnum channel);
void SetSelectedChannel(std::string_view tag);

inline constexpr char ResTables[] = "Tables";
inline constexpr char SongPath[] = "Songs";
inline constexpr char NotePath[] = "Notes";
inline constexpr char ImagePath[] = "Images";

inline constexpr char RES_VER[] = "-147";
/// The group of the audio, the charts and the pictures.
inline constexpr char RES_GROUP_RES[] = "resources";
/// The group of the tables.
std::string RES_GROUP_CONFIG();
/// The name of the version index.
std::string FILE_VERSION();

/// The path of a file in its group. `file` has no extension.
std::string GetSongPath(std::string_view file);
std::string GetNotePath(std::string_view file);
std::string GetTablePath(std::string_view file);
std::string GetImagePath(std::string_view file);

Color RedColor();

inline constexpr char Sound_Loading[] = "loading";
inline constexpr char Sound_Die[] = "die-explosion";
inline constexpr char Sound_Win[] = "Bonus_Win";
inline constexpr char Sound_Buy[] = "buy_sound";
inline constexpr char Sound_Click[] = "click";
inline constexpr char Sound_Mistery_Open[] = "mystery_open_2";
inline constexpr char Sound_Popup_Open[] = "popup_open";
inline constexpr char Sound_LevelUp[] = "upgrade";
inline constexpr char Sound_Revive[] = "revive";
inline constexpr char Sound_Miss[] = "miss";
inline constexpr char Sound_Fever[] = "fever02";
inline constexpr char Sound_StarActive[] = "star";
inline constexpr char Sound_SettlementWhenFailed[] = "SettlementFailed";
inline constexpr char Sound_SettlementWhenSuccess[] = "cheer";
inline constexpr char Sound_Diamond[] = "diamond";
inline constexpr char Sound_HighestScore[] = "newrecord";
inline constexpr char Sound_Unlock[] = "Unlock";
inline constexpr char Sound_Firework1[] = "fireworks1";
inline constexpr char Sound_Firework2[] = "fireworks2";
inline constexpr char Sound_Hit[] = "hit";
inline constexpr char Sound_HitDiamond[] = "hitdiamond";
inline constexpr char Sound_HitStar[] = "hitstar";

}  // namespace hm::Const

/// The names of the interface's sounds.
namespace hm::Common_Const {

inline constexpr char Sound_UI_Common_Back[] = "ui_common_back";
inline constexpr char Sound_UI_Common_Click[] = "ui_common_click";
inline constexpr char Sound_UI_Common_Select[] = "ui_common_click";

}  // namespace hm::Common_Const
