/*
 * Appends each record as one line, opening the file anew each time and moving a full one aside
 * first.
 */
#include "engine/host/desktop/journal.h"

#include <fstream>
#include <utility>

#include "engine/core/application.h"
#include "engine/format/date_time.h"
#include "engine/host/host_json.h"

namespace hm {

Journal::Journal(std::string_view name) : file_(App().Env().dataFolder / "analytics" / fmt::format("{}.jsonl", name)) {}

void Journal::Append(std::string_view type, nlohmann::json fields) {
    // Replaces a field of the same name, so callers cannot use "type" or "time" themselves.
    fields["type"] = type;
    fields["time"] = DateTime::UtcNow().ToIsoString() + 'Z';
    const std::string line = ToLine(fields) + '\n';

    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file_, error);
    if (error) {
        // A missing file has no size; making its folder resets the error, and the write goes
        // ahead.
        std::filesystem::create_directories(file_.parent_path(), error);
    } else if (bytes + line.size() > limitBytes) {
        std::filesystem::rename(file_, file_.string() + ".old", error);
    }
    const bool written = !error && std::ofstream(file_, std::ios::app) << line << std::flush;
    if (!written && !std::exchange(warned_, true)) Log::Warning("[Analytics] Cannot write {}", file_.string());
}

}  // namespace hm
