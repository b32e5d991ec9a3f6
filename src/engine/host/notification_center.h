#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/signal.h"

namespace hm {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
};

/// A notification with the id and the channel under which it was scheduled.
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    Notification notification;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// The device's local notifications, reached as `Global<NotificationCenter>()`. This base can schedule none.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    /// A notification fell due while the game was running.
    Signal<const ScheduledNotification&> received;

    virtual void RegisterChannel(const NotificationChannel& /*channel*/) {}
    /// Returns its id, which is above 0. It replaces one that waits on the same channel for the same time.
    virtual int Schedule(const Notification& /*notification*/, const std::string& /*channelId*/) { return 0; }
    virtual NotificationStatus Status(int /*id*/) const { return NotificationStatus::Unavailable; }
    /// Afterwards the id is unknown.
    virtual void Cancel(int /*id*/) {}
    /// The notification from which the player opened the app.
    virtual std::optional<ScheduledNotification> OpenedFrom() const { return std::nullopt; }
};

}  // namespace hm
