#pragma once

#include <string_view>

#include "engine/format/composite_format.h"

namespace hm {

enum class EDebugLevel { Debug = 1, Info, Warn, Error, Exception };

/// The game's leveled log, on top of the engine's. A message with arguments is a pattern for `Format`, which is only
/// filled when the message is printed; one without is printed as it is. Main thread only.
namespace GameLog {

/// The lowest level that is printed. By default it lies below them all.
EDebugLevel DebugLevel();
void SetDebugLevel(EDebugLevel level);

namespace detail {

void Print(EDebugLevel level, std::string_view message);

template <typename... Args>
void Write(EDebugLevel level, std::string_view message, const Args&... args) {
    if (level < DebugLevel()) return;
    if constexpr (sizeof...(Args) == 0) {
        Print(level, message);
    } else {
        Print(level, Format(message, args...));
    }
}

}  // namespace detail

template <typename... Args>
void Debug(std::string_view message, const Args&... args) {
    detail::Write(EDebugLevel::Debug, message, args...);
}

template <typename... Args>
void Info(std::string_view message, const Args&... args) {
    detail::Write(EDebugLevel::Info, message, args...);
}

template <typename... Args>
void Warn(std::string_view message, const Args&... args) {
    detail::Write(EDebugLevel::Warn, message, args...);
}

template <typename... Args>
void Error(std::string_view message, const Args&... args) {
    detail::Write(EDebugLevel::Error, message, args...);
}

}  // namespace GameLog
}  // namespace hm
