/*
 * Holds notifications until they are due and mirrors the waiting ones to a file, so that they
 * survive a restart. Schedule and Cancel rewrite the whole file when the waiting set changes.
 * DeliverDue moves due entries to the delivered set and emits each one. Ids and the delivered set
 * are not stored, so an id is good for one run only.
 */
#include "engine/host/desktop/file_notification_center.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/host/host_json.h"
#include "engine/storage/files.h"

namespace hm {
namespace {

using Clock = std::chrono::system_clock;

// Whole seconds are what the file stores, so a loaded entry can still match the same time
// scheduled again.
std::time_t FireSecond(const Notification& notification) {
    return Clock::to_time_t(notification.fireTime);
}

}  // namespace

FileNotificationCenter::FileNotificationCenter() : file_(App().Env().dataFolder / "notifications.json") {
    Load();
}

int FileNotificationCenter::Schedule(const Notification& notification, const std::string& channelId) {
    // Only a warning: the notification is scheduled all the same.
    if (!channels_.contains(channelId)) Log::Warning("[Notification] The channel {} is not registered", channelId);

    // A channel keeps one waiting notification per second. The new one replaces the old, whose id
    // then reads Unknown.
    std::erase_if(waiting_, [&](const auto& entry) {
        return entry.second.channel == channelId && FireSecond(entry.second.notification) == FireSecond(notification);
    });
    const int id = ++lastId_;
    waiting_[id] = {id, channelId, notification};
    Save();
    return id;
}

NotificationStatus FileNotificationCenter::Status(int id) const {
    if (waiting_.contains(id)) return NotificationStatus::Scheduled;
    return delivered_.contains(id) ? NotificationStatus::Delivered : NotificationStatus::Unknown;
}

void FileNotificationCenter::Cancel(int id) {
    delivered_.erase(id);
    // Delivered ids are not in the file, so forgetting one needs no write.
    if (waiting_.erase(id) > 0) Save();
}

void FileNotificationCenter::DeliverDue() {
    const auto now = App().Env().wallClock();
    // Collected first, because Cancel erases from waiting_, and a listener may change it too,
    // while a loop over it would still be running.
    std::vector<ScheduledNotification> due;
    for (const auto& [id, scheduled] : waiting_) {
        if (scheduled.notification.fireTime <= now) due.push_back(scheduled);
    }
    for (const ScheduledNotification& scheduled : due) {
        // Cancel also erases the id from delivered_, so the insert must follow it. Listeners then
        // see the status Delivered.
        Cancel(scheduled.id);
        delivered_.insert(scheduled.id);
        received.Emit(scheduled);
    }
}

void FileNotificationCenter::Load() {
    const auto text = ReadFile(file_);
    if (!text) return;
    const std::time_t now = Clock::to_time_t(App().Env().wallClock());
    // Later times would overflow when converted to clock ticks; with 64-bit nanoseconds the limit
    // is 9223372036 seconds.
    constexpr std::time_t latest = std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count();
    try {
        // Text that is not JSON throws before any entry is read; a bad entry ends the loop, but
        // those before it stay.
        for (const auto& entry : nlohmann::json::parse(*text)) {
            const std::time_t fireSecond = entry.at("fire_time");
            if (fireSecond <= now || fireSecond > latest) continue;
            const Notification notification{entry.at("title"), entry.at("text"), entry.at("small_icon"),
                                            entry.at("large_icon"), Clock::from_time_t(fireSecond)};
            const int id = ++lastId_;
            // Ids are dealt anew in file order: saved ids 3 and 7, both still ahead, come back as
            // 1 and 2.
            waiting_[id] = ScheduledNotification{id, entry.at("channel"), notification};
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("[Notification] Ignoring the rest of {}: {}", file_.string(), error.what());
    }
}

void FileNotificationCenter::Save() const {
    auto json = nlohmann::json::array();
    for (const auto& [id, scheduled] : waiting_) {
        const Notification& notification = scheduled.notification;
        json.push_back({{"channel", scheduled.channel},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"small_icon", notification.smallIcon},
                        {"large_icon", notification.largeIcon},
                        {"fire_time", FireSecond(notification)}});
    }
    if (const auto error = WriteFileAtomically(file_, ToLine(json))) {
        Log::Warning("[Notification] Cannot write {}: {}", file_.string(), error.message());
    }
}

}  // namespace hm
