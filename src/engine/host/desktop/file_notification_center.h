#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/host/notification_center.h"

namespace hm {

/// Keeps the schedule in "notifications.json" in the data folder. What falls due while the game runs is delivered;
/// what fell due while it did not is dropped, since the player is back already.
class FileNotificationCenter final : public NotificationCenter {
public:
    FileNotificationCenter();

    void RegisterChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
    int Schedule(const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) const override;
    void Cancel(int id) override;

    /// The host calls this regularly, in the background too.
    void DeliverDue();

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::set<std::string> channels_;
    std::map<int, ScheduledNotification> waiting_;
    std::set<int> delivered_;
    int lastId_ = 0;
};

}  // namespace hm
