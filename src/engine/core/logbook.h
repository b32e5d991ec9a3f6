#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/signal.h"

namespace hm {

/// Where the log's lines go: a size-limited file with one predecessor, the terminal when verbose, and listeners.
class Logbook {
public:
    /// An empty path keeps no file.
    Logbook(std::filesystem::path file, bool verbose);

    void Write(LogLevel level, std::string_view text);

    /// The first exceptions that escaped from callbacks. The driver and the tests fail on any.
    std::vector<std::string> Exceptions() const;
    void ForgetExceptions();

    /// Raised for the lines written on the main thread.
    Signal<LogLevel, std::string_view> onLine;

private:
    void Append(std::string_view line);

    const std::filesystem::path path_;
    const bool verbose_;
    const std::thread::id mainThread_ = std::this_thread::get_id();
    bool notifying_ = false;

    mutable std::mutex mutex_;
    std::ofstream file_;
    std::uintmax_t fileBytes_ = 0;
    std::vector<std::string> exceptions_;
};

}  // namespace hm
