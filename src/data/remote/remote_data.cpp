/*
 * Keeps a table of tunable values, lays stored overrides over the coded defaults when the
 * component awakes, and hands the results out through static getters that share one lookup. An
 * entry is found by its position alone, so the table in the constructor has to stand in the order
 * of `Key`. The type of a default decides which getter suits it.
 */
#include "data/remote/remote_data.h"

#include "engine/format/number_text.h"
#include "engine/format/strings.h"

namespace hm {

RemoteData::RemoteData()
    : remoteDict_{
          {"Ad_Show_PlayTime", 90},
          {"Ad_Show_PlayCount", 1},
          {"Ad_Show_SwitchTab", 0},
          {"Ad_Show_BackMain", 0},
          {"Ad_Show_FirstAdiCount", 2},
          {"Ad_Show_FreeRevive", 0},
          {"FreeSongs_PlayCount", 5},
          {"Xmas_Triple_Snowflake", 0},
          {"Xmas_Over_Time", "2020_1_4_0_0_0"},
          {"Revive_Text", "revive_last_checkpoint"},
          {"Rate", 0},
          {"FreeColorNumber", 2},
      } {
    // "Rate" is stored as "Hrwd_Rate".
    for (Entry& entry : remoteDict_) entry.storedKey.insert(0, "Hrwd_");
}

void RemoteData::Awake() {
    BecomeInstance();
    InitRemoteConfig();
}

void RemoteData::InitRemoteConfig() {
    // The value in force is the fallback, so a key missing from the store leaves it as it is.
    for (auto& [storedKey, value] : remoteDict_) value = PlainStore().Get(storedKey, value);
}

void RemoteData::SaveToPrefs() const {
    for (const auto& [storedKey, value] : remoteDict_) PlainStore().Set(storedKey, value);
    SaveStores();
}

const KeyValueStore::Value& RemoteData::ValueOf(Key key) {
    // `at` throws when a `Key` has no entry in the table.
    return Instance()->remoteDict_.at(static_cast<size_t>(key)).value;
}

int RemoteData::GetInt(Key key) {
    return std::get<int>(ValueOf(key));
}

float RemoteData::GetFloat(Key key) {
    // An integer entry is converted here; a text still throws, by way of `GetInt`.
    const float* value = std::get_if<float>(&ValueOf(key));
    return value ? *value : static_cast<float>(GetInt(key));
}

std::optional<std::string> RemoteData::GetString(Key key) {
    const std::string* text = std::get_if<std::string>(&ValueOf(key));
    return text ? std::optional(*text) : std::nullopt;
}

std::array<float, 2> RemoteData::GetFloatArray(Key key) {
    const std::vector<std::string> parts = Split(GetString(key).value_or(""), '|');
    if (parts.size() < 2) return {};

    // "3|7|9" gives 3 and 7: further parts are ignored.
    const auto first = ParseInt(parts[0]);
    const auto second = ParseInt(parts[1]);
    if (!first || !second) return {};
    return {static_cast<float>(*first), static_cast<float>(*second)};
}

}  // namespace hm
