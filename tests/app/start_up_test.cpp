/*
 * Checks two start-up steps: sorting the device's memory into classes, and reporting a player who
 * comes back on the day after the first play. The return is decided from a date kept as text in
 * PlainStore, so the tests set that text or the app's clock and call RecordFirstPlayDates. Reports
 * are counted from the recorded analytics lines.
 */
#include <gmock/gmock.h>

#include "app/start_up_steps.h"
#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "engine/host/device.h"
#include "engine/storage/key_value_store.h"
#include "services/analytics/analytic_helper.h"
#include "services/recorded_analytics.h"
#include "support/test_app.h"

namespace hm {
namespace {

TEST(StartUp, MemoryBetweenTwoClassesHasNoClass) {
    // The sizes on a border belong to neither side: 1699 is in class 1, 1700 and 1701 are in none,
    // and 1702 is in class 2.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, std::nullopt},
        {1, 1},
        {1699, 1},
        {1700, std::nullopt},
        {1701, std::nullopt},
        {1702, 2},
        {3200, std::nullopt},
        {3202, 4},
        {5199, 5},
        {5200, std::nullopt},
        {5201, 6},
    };
    for (const auto& [megabytes, memoryClass] : cases) EXPECT_EQ(MemoryClassOf(megabytes), memoryClass) << megabytes;

    TestApp app;
    // 1700 lies on a border, and the missing class comes out as "0" in the result and 0 in the
    // shared data. The next call overwrites both.
    Global<Device>().systemMemoryMegabytes = 1700;
    EXPECT_EQ(ClassifyMemory(), "0");
    EXPECT_TRUE(app.Logged("检查内存大小"));
    EXPECT_EQ(ItemConstData::Run().PlyaerMemory, 0);
    Global<Device>().systemMemoryMegabytes = 4096;
    EXPECT_EQ(ClassifyMemory(), "4g");
    EXPECT_EQ(ItemConstData::Run().PlyaerMemory, 4);
}

TEST(StartUp, AReturnOnTheDayAfterTheFirstPlayIsReportedOnce) {
    TestApp app;
    RecordedAnalytics sent;
    sent.Provide();
    SceneObject::Create("analytics")->Add<AnalyticHelper>();
    const auto day = [](int offset) { return DateTime::Today().AddDays(offset).ToShortDateString(); };
    // Counts over all lines since the start of the test, so the final 1 covers every call made
    // before it.
    const auto reports = [&] {
        return std::ranges::count_if(sent.usage,
                                     [](const std::string& line) { return line.starts_with("get_open_2nd"); });
    };

    RecordFirstPlayDates();
    EXPECT_EQ(PlainStore().GetString("FirstPlayTime"), day(0));
    EXPECT_EQ(PlainStore().GetString("FirstPlayTime1Flag"), day(0));

    // The call above, made without this mark, stored today's date as the first play. With it, the
    // calls below weigh the stored date instead.
    DataManager::SetIsFirstPlayInst(1);
    RecordFirstPlayDates();
    EXPECT_EQ(reports(), 0);

    PlainStore().SetString("FirstPlayTime", day(-1));
    RecordFirstPlayDates();
    // The first of the two calls reports and puts 1/1/2000 in place of the date. That is not
    // yesterday, so the second call stays silent.
    RecordFirstPlayDates();
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(PlainStore().GetString("FirstPlayTime"), "1/1/2000");
    // The report replaces FirstPlayTime alone; this second copy of the date stays.
    EXPECT_EQ(PlainStore().GetString("FirstPlayTime1Flag"), day(0));
}

TEST(StartUp, OnlyAStartOnTheVeryNextDateIsTheReturnOnTheSecondDay) {
    // The dates must be compared whole: 12/31/2025 to 1 January 2026 crosses a year and counts,
    // while a gap of none, two days or a year does not. A date in the future and a text that is no
    // date must pass without a report.
    const struct {
        const char* firstPlay;
        DateTime today;
        bool reported;
    } cases[] = {
        {"6/14/2026", {2026, 6, 15, 9}, true},
        {"12/31/2025", {2026, 1, 1, 9}, true},
        {"6/15/2026", {2026, 6, 15, 9}, false},
        {"6/13/2026", {2026, 6, 15, 9}, false},
        {"6/14/2025", {2026, 6, 15, 9}, false},  // The same day of the year, a year later.
        {"6/14/2027", {2026, 6, 15, 9}, false},
        {"1/1/2000", {2026, 1, 2, 9}, false},  // Stands for a second day reported already.
        {"soon", {2026, 1, 2, 9}, false},
    };
    for (const auto& [firstPlay, today, reported] : cases) {
        // A new app for each case keeps the stored date and the sent lines of one case out of the
        // next.
        TestApp app;
        app.now = today.ToInstant();
        RecordedAnalytics sent;
        sent.Provide();
        SceneObject::Create("analytics")->Add<AnalyticHelper>();
        DataManager::SetIsFirstPlayInst(1);
        PlainStore().SetString("FirstPlayTime", firstPlay);

        RecordFirstPlayDates();
        const auto sends =
            std::ranges::count_if(sent.usage, [](const std::string& line) { return line.starts_with("get_open_2nd"); });
        EXPECT_EQ(sends, reported ? 1 : 0) << firstPlay;
        // Without a report the stored text stays as it was, even "soon".
        EXPECT_EQ(PlainStore().GetString("FirstPlayTime"), reported ? "1/1/2000" : firstPlay) << firstPlay;
    }
}

}  // namespace
}  // namespace hm
