/*
 * Resolves a parameter at each call: the remote text if it can be read as the type, else the
 * fallback.
 */
#include "data/remote/parameters_from_config.h"

#include "data/remote/remote_data_manager.h"
#include "engine/format/number_text.h"
#include "engine/host/host_settings.h"

namespace hm {

template <typename T, typename Default>
T RemoteParameter<T, Default>::operator()() const {
    // Until the remote data has been read, callers get the default, so an early result may differ
    // from a later one.
    if (!RemoteDataManager::IsManagerReaded()) return T(fallback);

    const std::string text = RemoteDataManager::GetRemoteParameter(remoteName);
    if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text).value_or(fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text).value_or(fallback);
    } else {
        // An empty remote text counts as none.
        return text.empty() ? T(fallback) : text;
    }
}

// The template's body is only in this file, so a further type needs its own line here to link.
template struct RemoteParameter<int>;
template struct RemoteParameter<bool>;
template struct RemoteParameter<std::string, std::string_view>;

std::string ParametersFromConfig::GAME_TIME_SERVER_URL() {
    return Text{"_GAME_TIME_SERVER_URL", Global<HostSettings>().timeServerUrl}();
}

}  // namespace hm
