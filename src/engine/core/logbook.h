#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/signal.h"

namespace hm {

/// Where the log's lines go: a size-limited file with one predecessor, the terminal when verbose, and listeners.
class Logbook {
public:
    /// An empty path keeps no file.
    Logbook(std::filesystem::path file, bool verbose);

    void Write(LogLevel level, std::string_view text);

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
};

}  // namespace hm
