/*
 * Formats each line, then under one lock writes it to stderr when verbose and to the size-limited
 * file. Lines from the thread that built the logbook go on to the listeners afterwards.
 */
#include "engine/core/logbook.h"

#include <cstdio>

namespace hm {
namespace {

constexpr std::uintmax_t fileLimitBytes = 1 << 20;

char LevelLetter(LogLevel level) {
    return "IWEX"[static_cast<int>(level)];
}

}  // namespace

Logbook::Logbook(std::filesystem::path file, bool verbose) : path_(std::move(file)), verbose_(verbose) {
    if (path_.empty()) return;
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(path_, missing);
    fileBytes_ = missing ? 0 : bytes;
    file_.open(path_, std::ios::app);
}

void Logbook::Write(LogLevel level, std::string_view text) {
    {
        const std::string line = fmt::format("{} {}\n", LevelLetter(level), text);
        const std::scoped_lock lock(mutex_);
        if (verbose_) std::fputs(line.c_str(), stderr);
        Append(line);
    }

    // A listener that logs must not hear itself.
    if (std::this_thread::get_id() != mainThread_ || std::exchange(notifying_, true)) return;
    // The lock is free again by now, so a listener that logs can take it without a deadlock.
    onLine.Emit(level, text);
    notifying_ = false;
}

void Logbook::Append(std::string_view line) {
    if (!file_.is_open()) return;
    // With 1048570 bytes in the file a line of 6 still fits, while one of 7 starts a new file.
    if (fileBytes_ + line.size() > fileLimitBytes) {
        file_.close();
        std::error_code ignored;  // There is nowhere left to report it; the file is started afresh either way.
        std::filesystem::rename(path_, path_.string() + ".old", ignored);
        file_.open(path_, std::ios::trunc);
        fileBytes_ = 0;
    }
    // Error bits left by a failed write would make the stream refuse all later lines.
    file_.clear();
    file_ << line << std::flush;
    fileBytes_ += line.size();
}

}  // namespace hm
