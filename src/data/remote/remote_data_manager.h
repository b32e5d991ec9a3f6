#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

/// Where a remote source of `ParametersFromConfig` plugs in. The game as built has none.
class RemoteDataManager final : public MonoSingleton<RemoteDataManager> {
public:
    /// Gives the text of a parameter by its remote name.
    using Source = std::function<std::string(std::string_view)>;

    /// Makes a source that has been read the one in force, and raises `RemoteDataIsReadyEvent`.
    static void UseSource(Source source);
    static Signal<>& RemoteDataIsReadyEvent();

    static bool IsManagerReaded();
    /// "0" while there is no source.
    static std::string GetRemoteParameter(std::string_view parameter);
};

}  // namespace hm
