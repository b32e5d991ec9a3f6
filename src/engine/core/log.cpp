/*
 * Passes log lines on to the current application's logbook; without an application they are
 * dropped.
 */
#include "engine/core/log.h"

#include <cxxabi.h>

#include "engine/core/application.h"
#include "engine/core/logbook.h"

namespace hm {

void Log::Write(LogLevel level, std::string_view text) {
    if (Application* app = Application::Current()) app->Logs().Write(level, text);
}

void Log::Escaped(const std::exception& error, const char* where) {
    // The demangler returns null for text that is no mangled name, and such text is logged as it
    // stands.
    const std::unique_ptr<char, void (*)(void*)> typeName(abi::__cxa_demangle(where, nullptr, nullptr, nullptr), free);
    Write(LogLevel::Exception, fmt::format("{} in {}", error.what(), typeName ? typeName.get() : where));
}

}  // namespace hm
