/*
 * Keeps the lowest level to print and hands messages to the engine's log at the matching severity,
 * with the level as a prefix.
 */
#include "framework/log/game_log.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace hm::GameLog {
namespace {

struct Threshold {
    // Starts at 0, one below Debug, so everything is printed until a level is set.
    EDebugLevel level{};
};

}  // namespace

EDebugLevel DebugLevel() {
    return Global<Threshold>().level;
}

void SetDebugLevel(EDebugLevel level) {
    Global<Threshold>().level = level;
}

void detail::Print(EDebugLevel level, std::string_view message) {
    switch (level) {
        case EDebugLevel::Debug: return Log::Info("[DEBUG]--{}", message);
        case EDebugLevel::Info: return Log::Info("[INFO]--{}", message);
        case EDebugLevel::Warn: return Log::Warning("[WARN]--{}", message);
        default: return Log::Error("[ERROR]--{}", message);
    }
}

}  // namespace hm::GameLog
