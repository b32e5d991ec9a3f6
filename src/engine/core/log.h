#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace hm {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine log. Any thread may write to it; without an `Application` the lines go nowhere.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception that escaped from a callback; `where` is a description or a `typeid` name.
void Escaped(const std::exception& error, const char* where);

}  // namespace Log

/// Runs a callback so that an exception is logged and ends that callback alone.
template <class Callback>
void RunGuarded(const char* where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Escaped(error, where);
    }
}

}  // namespace hm
