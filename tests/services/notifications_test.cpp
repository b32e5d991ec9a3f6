/*
 * Checks when the reminders of MobileNotificationManager arrive, by moving the test clock and
 * asking a file-based notification centre for what is due. LaunchAt starts a run at a given time,
 * pausing the application plays the part of leaving it, and DeliveredBy jumps ahead and returns
 * the titles and times handed over since the last call.
 */
#include <gmock/gmock.h>

#include "engine/format/date_time.h"
#include "engine/host/desktop/file_notification_center.h"
#include "engine/scene/scene_object.h"
#include "services/notifications/mobile_notification_manager.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Notifications : public testing::Test {
protected:
    void LaunchAt(DateTime time) {
        app.now = time.ToInstant();
        app.Restart();
        const auto centre = std::make_shared<FileNotificationCenter>();
        // Only observes: the application is given the shared pointer, and each launch points this
        // at a new centre.
        centre_ = centre.get();
        App().Provide<NotificationCenter>(centre).received.ConnectForever([this](const ScheduledNotification& due) {
            delivered_.push_back(due.notification.title + ' ' +
                                 DateTime::FromLocal(due.notification.fireTime).ToIsoString());
        });
        SceneObject::Create("notifications")->Add<MobileNotificationManager>();
        app.RunFrames();
    }

    static void LeaveAndReturn() {
        App().SetPaused(true);
        App().SetPaused(false);
    }

    std::vector<std::string> DeliveredBy(DateTime time) {
        app.now = time.ToInstant();
        centre_->DeliverDue();
        // Empties the list too, so a later call reports new deliveries alone.
        return std::exchange(delivered_, {});
    }

    TestApp app;

private:
    FileNotificationCenter* centre_ = nullptr;
    std::vector<std::string> delivered_;
};

TEST_F(Notifications, EachComesAtTheNextOccurrenceOfItsHour) {
    // Leaving at exactly 12:00 is too late for that noon, so the reminder moves to the next day;
    // leaving on 30 June at 19:00 rolls both into July.
    const struct {
        DateTime leftAt;
        const char *noon, *evening;
    } cases[] = {
        {{2026, 6, 1, 11, 59}, "pushtitle1 2026-06-01T12:00:00", "pushtitle2 2026-06-01T19:00:00"},
        {{2026, 6, 10, 12, 0}, "pushtitle1 2026-06-11T12:00:00", "pushtitle2 2026-06-10T19:00:00"},
        {{2026, 6, 30, 19, 0}, "pushtitle1 2026-07-01T12:00:00", "pushtitle2 2026-07-01T19:00:00"},
    };
    for (const auto& [leftAt, noon, evening] : cases) {
        LaunchAt(leftAt);
        App().SetPaused(true);
        EXPECT_THAT(DeliveredBy(leftAt.AddDays(2)), UnorderedElementsAre(noon, evening));
    }
}

TEST_F(Notifications, RestartsAddNoneAndADeliveredOneIsRenewed) {
    for (const int hour : {8, 9, 10}) {
        LaunchAt({2026, 6, 1, hour});
        LeaveAndReturn();
    }
    EXPECT_THAT(DeliveredBy({2026, 6, 1, 15}), ElementsAre("pushtitle1 2026-06-01T12:00:00"));

    // Noon of 1 June has been delivered, so this visit schedules noon of 2 June. The evening one
    // is still waiting and must not be doubled.
    LeaveAndReturn();
    EXPECT_THAT(DeliveredBy({2026, 6, 2, 15}),
                UnorderedElementsAre("pushtitle2 2026-06-01T19:00:00", "pushtitle1 2026-06-02T12:00:00"));
}

}  // namespace
}  // namespace hm
