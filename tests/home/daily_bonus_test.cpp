#include <optional>

#include "data/remote/time_manager.h"
#include "data/state/game_data_manager.h"
#include "engine/format/date_time.h"
#include "screens/home/pages/daily_bonus_wnd.h"
#include "support/test_app.h"

namespace hm {
namespace {

TEST(DailyBonus, TheStreakGrowsOneDayAtATimeAndStartsAgainAfterFiveDaysOrAGap) {
    struct Case {
        std::optional<int> daysSinceSeen;  ///< Negative when the clock has gone back.
        int count;
        int activeDay;
    };
    const Case cases[] = {{std::nullopt, 0, 1}, {0, 2, -1}, {1, 2, 3}, {1, 4, 5}, {1, 5, 1}, {2, 3, 1}, {-1, 3, -1}};
    TestApp app;
    app.now = DateTime(2026, 6, 15, 23, 30, 0).ToInstant();
    SceneObject::Create("clock")->Add<TimeManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysSinceSeen.value_or(0));
        // The date as the board stores it when it is hidden. The count is stored by nothing in this game.
        GameDataManager::SetString(PrefsType::lastDailyBonusDateString,
                                   c.daysSinceSeen ? DateTime::Today().AddDays(-*c.daysSinceSeen).ToString() : "");
        GameDataManager::PlayerPrefsSetInt("dailyBonusCount", c.count);
        EXPECT_EQ(DailyBonusWnd::GetActiveDay(), c.activeDay);
    }
}

}  // namespace
}  // namespace hm
