#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/key_value_store.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

/// Tunable values: coded defaults, overridden by what the plain store holds under "Hrwd_" and the key's name.
/// The getters need this component in a loaded scene.
class RemoteData final : public Component, public SceneInstance<RemoteData> {
public:
    enum class Key {
        Ad_Show_PlayTime,
        Ad_Show_PlayCount,
        Ad_Show_SwitchTab,
        Ad_Show_BackMain,
        Ad_Show_FirstAdiCount,
        Ad_Show_FreeRevive,
        FreeSongs_PlayCount,  ///< Songs played before a free song is offered.
        Xmas_Triple_Snowflake,
        Xmas_Over_Time,
        Revive_Text,
        Rate,
        FreeColorNumber,  ///< The song after which the free colour is offered.
    };

    RemoteData();

    /// Asking for a text as a number throws.
    static int GetInt(Key key);
    static float GetFloat(Key key);
    static bool GetBool(Key key) { return GetInt(key) == 1; }
    /// Nothing when the value is a number.
    static std::optional<std::string> GetString(Key key);
    /// The first two integers of a text such as "3|7"; two zeros when it is anything else.
    static std::array<float, 2> GetFloatArray(Key key);

    /// Reads the stored overrides again.
    void InitRemoteConfig();
    /// Stores every value as an override.
    void SaveToPrefs() const;

    void Awake() override;

private:
    struct Entry {
        std::string storedKey;
        KeyValueStore::Value value;
    };

    static const KeyValueStore::Value& ValueOf(Key key);

    std::vector<Entry> remoteDict_;  // By key.
};

}  // namespace hm
