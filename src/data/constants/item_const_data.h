#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/format/date_time.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

/// The tuning that is compiled in.
namespace hm::ItemConstData {

// Score and fever.
inline constexpr int noteScore = 8;
inline constexpr int maxCombeCount = 20;
inline constexpr int smallJumpScore = 50;
inline constexpr int bigJumpScore = 50;
inline constexpr int trophyScore = 50;
inline constexpr int deadScore = -100;
inline constexpr int AllGetNoteScore = 200;
inline constexpr int FeverPerfectNum = 2;
inline constexpr int FeverMissNum = 2;
inline constexpr int FeverTriggerNum = 100;
inline constexpr float FerverDurTime = 7;  ///< Seconds.

// Songs and offers.
inline constexpr int DefaultSongId = 1001;
inline constexpr int PopFreeSongPlayNumber = 3;
inline constexpr int GameOverPanelRecommendSongsNumber = 25;

// Mileage.
inline constexpr int MileAddCoinNumber = 500;      ///< The diamonds of a diamond reward.
inline constexpr int MileAddMileageNumber = 2000;  ///< Kilometres to each level beyond the table.
inline constexpr int HotSong = 1901;               ///< The reward id of the first hot song.
inline constexpr int DiamondSong = 1902;           ///< The reward id of the first locked diamond song.
inline constexpr int Coin = 4001;                  ///< The diamond reward's item id in the analytics.

// The road.
inline constexpr float SpawnDelayTime = 1000;  ///< Milliseconds ahead of its time that a row is placed.
inline constexpr float DurationTime = 2;
inline constexpr float DisX = 5;
inline constexpr float DisY = 5;
inline constexpr std::array Scene2001SplineName{"1", "2", "3", "4"};
inline constexpr std::array Scene2002SplineName{"10", "11"};
inline constexpr std::array CarSpeed{10, 18, 20, 22};
inline constexpr std::array CarSpeed1{12, 18, 20, 22};
inline constexpr std::array JumpTimeArray{20.0f, 43.5f};

// By camera index.
inline constexpr std::array<Vec3, 3> CameraPosition{{{9.76f, 1.2f, -4.7f}, {12.97f, 0.87f, -2.02f}, {13, 1, -2.7f}}};
inline constexpr std::array CameraFieldOfView{30, 60, 45};
inline constexpr std::array<Vec3, 3> SceneBgPosition{{{-93, 11.8f, 99}, {-93, 17, 78}, {-93, 13.3f, 99}}};
inline constexpr std::array<Vec3, 3> Scene1BgPosition{{{5, 15.8f, 78.3f}, {5, 13.7f, 33.6f}, {5, 18, 64}}};
inline constexpr std::array<Vec3, 3> Scene03BgPosition{{{0, 15, 90}, {0, 15, 43}, {5, 18, 64}}};
inline constexpr std::array SceneBgScale{0.03f, 0.055f, 0.08f};
inline constexpr std::array Scene1BgScale{15.0f, 15.0f, 20.0f};
/// Tilt, height and depth. The third camera has none.
inline constexpr std::array<Vec3, 2> SpeedLine{{{11, -0.3f, 7}, {17, 1.26f, 7}}};
/// While the car picker is open.
inline constexpr Vec3 CameraPosBySwitchCar{9.76f, 1.2f, -5.5f};

// Colours.
inline constexpr char ShieldEffectColor[] = "#FA004D";
inline constexpr char NormalEffectColor[] = "#00EDFA";
inline constexpr char leftColor[] = "#B8F8FF";
inline constexpr char rightColor[] = "#7700FF";
inline constexpr std::array CarTrailColor{"#4D2612", "#480242", "#0B3A3F", "#491717", "#3D4413",
                                          "#4D2612", "#FF3B00", "#0050FF", "#FF3B00"};
inline constexpr std::array ColorOverLifetimeColor{"#5FE1FF", "#480242", "#0B3A3F", "#491717", "#3D4413",
                                                   "#4D2612", "#FF3B00", "#0050FF", "#FF3B00"};
inline constexpr std::array UnlockColorFogColor{"#fc3c24", "#32b7fe"};

// By the scenery's colour index.
inline constexpr std::array splineColor{Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}};
inline constexpr std::array mountainColor{Color::FromBytes(0, 157, 255, 1), Color::FromBytes(144, 52, 144, 255),
                                          Color::FromBytes(68, 125, 202, 255)};
inline constexpr std::array lineColor{Color::FromBytes(52, 94, 130, 255), Color::FromBytes(171, 155, 9, 255),
                                      Color::FromBytes(24, 56, 132, 255)};

// The experiment tags; the build's own is `Const::SelectedChannel()`.
inline constexpr char defaultChannel[] = "default1.4.3";
inline constexpr char FreeSong[] = "freeSong1.2.4";
inline constexpr char JumpChannel[] = "jump1.2.5";
inline constexpr char ReveveChannel[] = "revive1.2.9";
inline constexpr char ColdStartChannel[] = "start1.2.5";
inline constexpr char OpenAdWaitChannel[] = "wait1.2.5";
inline constexpr char tab[] = "tab1.3.1";
inline constexpr char sounddata[] = "sounddata1.3.0";
inline constexpr char vibrate[] = "vibrate1.3.1";
inline constexpr char songad136[] = "songadv1.3.8";
inline constexpr char songdata[] = "sounddata1.4.3";
inline constexpr char coin[] = "coin1.4.3";
inline constexpr char adi1[] = "adi11.4.3";
inline constexpr char adi2[] = "adi21.4.3";
inline constexpr char scene[] = "scenes1.4.3";
inline constexpr char soundadv[] = "soundadv1.4.3";

/// The five milestones of a day's advertising revenue, by country.
const std::map<std::string, std::array<float, 5>>& AdLTV_OneDay_Top_Dic();

/// The addresses of the privacy policy and of the contact page; empty when the settings name none.
std::string Privacy();
std::string TermOfService();

/// What changes while the application runs.
struct RunState {
    int PlyaerMemory = 0;      ///< The device's memory class.
    bool IsGameScene = false;  ///< A level is loaded.
    int MilegaNumber = 0;      ///< The mileage of the current run.
    bool isColdStart = false;
    bool isGameFirst = true;  ///< No run has begun since the launch.
    bool canShowIntersAd = true;
    float time = 0;
    DateTime AdiLastTime;   ///< When the last interstitial was shown.
    float RtCameraNum = 0;  ///< The render scale in per cent; 0 leaves it to `DataManager::RtCamera`.
};
RunState& Run();

/// By a car's colour id, "1" to "7".
std::string GetColor16(std::string_view name);
std::string GetColorName(std::string_view name);
std::string GetColorOverLifetimeColor(std::string_view name);

/// Reads "#RRGGBB", "#RRGGBBAA" or a colour's name. Anything else gives a colour of four zeros.
Color GetLeftColor(std::string_view color16);

/// Splits at commas.
std::vector<std::string> StringToArray(std::string_view str);

enum class IsUnlockOrLockNum { LockNum, isUnLock };
/// The stored key of the lock counter, or of the unlock flag, of one colour of one car.
std::string GetColorLockPath(int carid, int index, IsUnlockOrLockNum type);

}  // namespace hm::ItemConstData
