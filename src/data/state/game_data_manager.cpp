/*
 * Reads and writes the saved player state, either by `PrefsType` or by a bare key. An access by
 * type is first tested against what that type allows, then turned into a key: the type's name,
 * followed by a level id or suffix where there is one. The values go through `ProtectedStore`; the
 * log-out path also writes to `PlainStore`, which the wipes here do not touch. The launch type and
 * the settlement flag sit in one `Shared` object instead and end with the process.
 */
#include "data/state/game_data_manager.h"

#include "data/state/data_manager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/format/number_text.h"
#include "engine/host/device.h"
#include "engine/storage/key_value_store.h"

namespace hm {
namespace {

constexpr std::string_view reviveTimesKey = "InfocRevive";

/// What outlives the component.
struct Shared {
    // `notDetermined` doubles as the mark that the launch type has still to be worked out.
    GameDataManager::ApplicationLaunchTypes launchType = GameDataManager::ApplicationLaunchTypes::notDetermined;
    bool isShowFirstInSettlement = false;
    Signal<> deletePrefsAfterLogOut;
};

// The answer comes from the table behind `Allows`, so a new kind of access for a type is granted
// there and not here. For example, `GetInt(PrefsType::score, 5)` is refused, because `score` can
// only be reached by level id; the caller then gives 0, not 5.
bool Check(PrefsType type, PrefsAccess access, std::string_view operation) {
    if (Allows(type, access)) return true;
    Log::Error("{}: PrefsType {} missing in switch!", operation, NameOf(type));
    return false;
}

// The suffix follows the name with nothing in between: `crowns` for level 12 is stored under
// "crowns12". The suffix "12" therefore reaches the same entry as the level id 12.
int GetPerLevel(PrefsType type, PrefsAccess access, std::string_view suffix, int defVal) {
    if (!Check(type, access, "GetIntPrefs")) return 0;
    return ProtectedStore().GetInt(std::string(NameOf(type)).append(suffix), defVal);
}

void SetPerLevel(PrefsType type, PrefsAccess access, std::string_view suffix, int val) {
    if (Check(type, access, "SetIntPrefs")) ProtectedStore().SetInt(std::string(NameOf(type)).append(suffix), val);
}

}  // namespace

std::string GameDataManager::GetString(PrefsType type, std::string_view defVal) {
    return Check(type, PrefsAccess::Text, "SetString") ? PlayerPrefsGetString(NameOf(type), defVal) : "";
}

void GameDataManager::SetString(PrefsType type, std::string_view val) {
    if (Check(type, PrefsAccess::Text, "SetString")) PlayerPrefsSetString(NameOf(type), val);
}

int GameDataManager::GetInt(PrefsType type, int defVal) {
    return Check(type, PrefsAccess::ReadInt, "GetInt") ? PlayerPrefsGetInt(NameOf(type), defVal) : 0;
}

void GameDataManager::SetInt(PrefsType type, int val) {
    if (Check(type, PrefsAccess::WriteInt, "SetInt")) PlayerPrefsSetInt(NameOf(type), val);
}

int GameDataManager::GetIntPerLevelPrefs(PrefsType type, int levelID, int defVal) {
    return GetPerLevel(type, PrefsAccess::ByLevelId, ToText(levelID), defVal);
}

void GameDataManager::SetIntPerLevelPrefs(PrefsType type, int levelID, int val) {
    SetPerLevel(type, PrefsAccess::ByLevelId, ToText(levelID), val);
}

int GameDataManager::GetIntPerLevelPrefs(PrefsType type, std::string_view prefsSuffix, int defVal) {
    return GetPerLevel(type, PrefsAccess::BySuffix, prefsSuffix, defVal);
}

void GameDataManager::SetIntPerLevelPrefs(PrefsType type, std::string_view prefsSuffix, int val) {
    SetPerLevel(type, PrefsAccess::BySuffix, prefsSuffix, val);
}

int GameDataManager::PlayerPrefsGetInt(std::string_view key, int defVal) {
    return ProtectedStore().GetInt(key, defVal);
}

void GameDataManager::PlayerPrefsSetInt(std::string_view key, int val) {
    ProtectedStore().SetInt(key, val);
}

float GameDataManager::PlayerPrefsGetFloat(std::string_view key, float defVal) {
    return ProtectedStore().GetFloat(key, defVal);
}

void GameDataManager::PlayerPrefsSetFloat(std::string_view key, float val) {
    ProtectedStore().SetFloat(key, val);
}

std::string GameDataManager::PlayerPrefsGetString(std::string_view key, std::string_view defVal) {
    return ProtectedStore().GetString(key, defVal);
}

void GameDataManager::PlayerPrefsSetString(std::string_view key, std::string_view val) {
    ProtectedStore().SetString(key, val);
}

void GameDataManager::Save() {
    SaveStores();
}

void GameDataManager::OnApplicationPause(bool pause) {
    if (pause) Save();
}

// Entries written by bare key go as well, among them the revive count, and so does the stored
// application version.
void GameDataManager::ClearData() {
    ProtectedStore().DeleteAll();
}

// `useCloud` only reaches the log; the wipe is the same for both values.
void GameDataManager::PlayerPrefsDeleteAll(bool useCloud) {
    Log::Info("PlayerPrefsDeleteAll ::: useCloud = {}", ToText(useCloud));
    ClearData();
}

void GameDataManager::DeleteLocalPrefsAfterLogOut() {
    Log::Info("[GameLog] GameDataManager ::: DeleteLocalPrefsAfterLogOut");
    PlayerPrefsDeleteAll(true);
    // Listeners must run after the wipe, or it would delete whatever they store in response.
    DeletePrefsAfterLogOut().Emit();
    // This entry is in the plain store, out of reach of the wipe, so it has to be reset
    // separately.
    PlainStore().SetInt("GPGS_ENABLED", 0);
}

Signal<>& GameDataManager::DeletePrefsAfterLogOut() {
    return Global<Shared>().deletePrefsAfterLogOut;
}

GameDataManager::ApplicationLaunchTypes GameDataManager::ApplicationLaunchType() {
    using enum ApplicationLaunchTypes;
    // A reference, so that the assignments below are kept for later calls.
    ApplicationLaunchTypes& type = Global<Shared>().launchType;
    if (type != notDetermined) return type;

    const std::string lastVersion = GetString(PrefsType::AppVersion, "empty");
    // The default "empty" stands for a version that was never stored, or was wiped. With "1.0"
    // stored and "1.1" running the result is `firstLaunchAfterUpdate`; with "1.1" stored it is
    // `normalLaunch`.
    if (lastVersion == "empty") {
        type = firstLaunch;
    } else {
        type = lastVersion == Global<Device>().appVersion ? normalLaunch : firstLaunchAfterUpdate;
    }
    // From here on the stored version equals the running one, so working the type out again would
    // give `normalLaunch`. That is why the first result is kept in `Shared`.
    SetString(PrefsType::AppVersion, Global<Device>().appVersion);
    return type;
}

int GameDataManager::IsFirstPlayInst() {
    return DataManager::IsFirstPlayInst();
}

void GameDataManager::SetIsFirstPlayInst(int value) {
    DataManager::SetIsFirstPlayInst(value);
}

// Held apart from the member of the same name in `DataManager::RunState`; setting one does not
// change the other.
bool GameDataManager::IsShowFirstInSettlement() {
    return Global<Shared>().isShowFirstInSettlement;
}

void GameDataManager::SetIsShowFirstInSettlement(bool value) {
    Global<Shared>().isShowFirstInSettlement = value;
}

int GlobalFunc::GetReviveTimes() {
    return GameDataManager::PlayerPrefsGetInt(reviveTimesKey);
}

void GlobalFunc::IncreaseReviveTimes() {
    GameDataManager::PlayerPrefsSetInt(reviveTimesKey, GetReviveTimes() + 1);
}

void GlobalFunc::ClearReviveTimes() {
    GameDataManager::PlayerPrefsSetInt(reviveTimesKey, 0);
}

}  // namespace hm
