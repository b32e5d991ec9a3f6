/*
 * Reports the request, success and failure of downloads to two analytics services through
 * DownloadSignals. The path alone decides the kind: with `Songs` in it the file is a song,
 * otherwise with `Notes` a chart, and any other file is reported only when it fails. No state is
 * kept between calls, so ids and names are worked out from the task each time.
 */
#include "content/resources/downloads/download_analytics.h"

#include <regex>

#include "content/resources/download_signals.h"
#include "data/songs/song_data_manager.h"
#include "engine/core/application.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/host/device.h"
#include "framework/boards/window_manager.h"

namespace hm::DownloadAnalytics {
namespace {

bool IsSong(const DownTask& task) {
    return Contains(task.path, "Songs");
}

bool IsChart(const DownTask& task) {
    return Contains(task.path, "Notes");
}

std::string FileName(const DownTask& task) {
    return Split(task.path, '/').back();
}

/// What the pattern's first group matches first, or the empty text.
std::string FirstMatch(const std::string& text, const char* pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match.str(1) : "";
}

std::string SongName(std::string_view idText) {
    const auto id = ParseInt(idText);
    std::string name;
    // The catalogue is parsed at its first use, and a broken one must not cost the queue its request.
    RunGuarded("the song name of a download", [&] {
        // A missing id, or one that the catalogue does not hold, leaves the name empty.
        if (const auto song = id ? SongDataManager::Instance().GetItem(*id) : nullptr) name = song->Name;
    });
    return name;
}

// For `Songs/1234.mp3` the id is `1234`, and the song name is looked up by it. The page stays
// empty while there is no window manager.
AnalyticsProperties SongProperties(const DownTask& task) {
    // Without the extension, whose dot would count as a part of the number.
    const std::string id = FirstMatch(std::filesystem::path(task.path).stem(), R"((\d+\.?\d*))");
    const auto boards = WindowManager::Instance();
    return {{"song_id", id}, {"page", boards ? boards->eventPageId : ""}, {"song_name", SongName(id)}};
}

void Fire(const std::string& event, const AnalyticsProperties& properties) {
    DownloadSignals::Instance().EventFired.Emit(event, properties);
}

void Track(const std::string& event, const AnalyticsProperties& properties) {
    DownloadSignals::Instance().EventTracked.Emit(event, properties);
}

}  // namespace

void Requested(const DownTask& task) {
    if (IsSong(task)) {
        Fire("request_song", {{"sid", FileName(task)}});
        Track("song_load_request", SongProperties(task));
    } else if (IsChart(task)) {
        Fire("request_points", {{"sid", FileName(task)}});
    }
}

void Succeeded(const DownTask& task) {
    // A song that was read without going into the cache is not counted as loaded.
    if (task.download && IsSong(task)) Track("song_load_success", SongProperties(task));
}

void Failed(const DownTask& task, const std::string& error) {
    const Device& device = Global<Device>();
    const std::string language = device.SystemLanguage();
    // Shared by the song and the chart event below; `sid` is the file name with its extension.
    const AnalyticsProperties failure = {{"lan", language}, {"sid", FileName(task)}, {"r", error}};
    // Sent for every failed task, whatever its kind.
    Fire("network_err", {{"lan", language}, {"type", error}});
    if (IsSong(task)) {
        // The id is the first run of exactly four digits that follows another character:
        // `/12345/6789.mp3` gives 6789, and an address without such a run gives an empty id.
        Fire("song_load_fail", {{"songid", FirstMatch(task.url, R"(\D(\d{4})(?!\d))")},
                                {"err", error},
                                {"FileURL", task.url},
                                {"reachable", device.reachability != Reachability::NotReachable}});
        Fire("download_song_failed", failure);
        // Built like the properties of the request and success events, with the reason added, so
        // the three can be compared by song.
        AnalyticsProperties song = SongProperties(task);
        song["fail_reason"] = error;
        Track("song_load_fail", song);
    } else if (IsChart(task)) {
        Fire("download_points_failed", failure);
    }
}

}  // namespace hm::DownloadAnalytics
