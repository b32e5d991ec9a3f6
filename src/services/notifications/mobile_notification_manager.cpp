/*
 * Keeps two daily reminders scheduled, one for 12:00 and one for 19:00. Start registers the
 * channel and logs arrivals; OnApplicationPause then calls Renew for each reminder, both on
 * leaving and on returning. The ids held in the component tie each reminder to its state in the
 * notification centre.
 */
#include "services/notifications/mobile_notification_manager.h"

#include "content/localisation/language_manager.h"
#include "engine/core/application.h"
#include "engine/format/date_time.h"
#include "engine/host/notification_center.h"

namespace hm {
namespace {

constexpr char channel[] = "default_channel";

/// Clears a delivered notification, and schedules the next one at that hour if none is waiting.
void Renew(int& id, int hour, const char* titleKey, const char* textKey) {
    auto& centre = Global<NotificationCenter>();
    if (centre.Status(id) == NotificationStatus::Delivered) centre.Cancel(id);
    // The status is asked for again, since the cancel above may have changed it. Anything but
    // Unknown means the reminder is left alone, which prevents duplicates.
    if (centre.Status(id) != NotificationStatus::Unknown) return;

    // For hour 12, a call at 9:30 gives today at 12:00. At 12:00 or later, 12 < 12 is false, so it
    // gives tomorrow at 12:00 and not a time already past.
    const DateTime due = DateTime::Today().AddDays(DateTime::Now().Hour() < hour ? 0 : 1).AddHours(hour);
    // The host's notifier orders right-to-left text itself, so these stay in logical order.
    id = centre.Schedule({LanguageManager::GetString(titleKey), LanguageManager::GetString(textKey), "app_icon_small",
                          "app_icon_large", due.ToInstant()},
                         channel);
}

}  // namespace

void MobileNotificationManager::Start() {
    auto& centre = Global<NotificationCenter>();
    // Renew schedules under this same channel constant, so the two must stay in step.
    centre.RegisterChannel({channel, "Default Channel", "For Generic notifications"});
    centre.received.Connect(this, [](const ScheduledNotification& due) {
        Log::Info("Notification received : {}\n Notification received: \n .Title: {}\n .Body: {}\n .Channel: {}",
                  due.id, due.notification.title, due.notification.text, due.channel);
    });
    Log::Info("[Notification] App was {} with notification!", centre.OpenedFrom() ? "opened" : "closed");
}

void MobileNotificationManager::OnApplicationPause(bool paused) {
    const auto& centre = Global<NotificationCenter>();
    const std::string state = fmt::format("{} {} {}", paused, static_cast<int>(centre.Status(identifier12_)),
                                          static_cast<int>(centre.Status(identifier19_)));
    Log::Info("[Notification] On Application Focus .... {}", state);
    // The id is passed by reference, so the member takes the new id for the next call.
    Renew(identifier12_, 12, "pushtitle1", "pushcontent1");
    Renew(identifier19_, 19, "pushtitle2", "pushcontent2");
    Log::Info("[Notification] On Application Focus 2.... {}", state);
}

}  // namespace hm
