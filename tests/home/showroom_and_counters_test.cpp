/*
 * Checks the order of the cars in the showroom and the short form of large counts.
 */
#include <gmock/gmock.h>

#include "screens/home/bars/counters.h"
#include "screens/home/showroom/display_car_manager.h"
#include "support/test_app.h"

namespace hm {
namespace {

TEST(Showroom, ListsTheUnlockedCarsFirst) {
    TestApp app;
    std::vector<CarPtr> cars;
    for (const auto& [id, sortId] : {std::pair{1, 3}, {2, 1}, {3, 2}, {4, 1}}) {
        cars.push_back(std::make_shared<CarData>(CarData{.CarId = id, .SortId = sortId, .CarLockType = 1}));
    }
    // Car 3 leads although its SortId is 2. Cars 2 and 4 share SortId 1 and keep the order they
    // were given in.
    cars[2]->SetIsUnLock(1);

    std::vector<int> ids;
    for (const CarPtr& car : InShowroomOrder(cars)) ids.push_back(car->CarId);
    EXPECT_THAT(ids, testing::ElementsAre(3, 2, 4, 1));
}

TEST(Counters, ShortenOnlyWhatIsAboveAMillion) {
    // Digits are cut, not rounded: 1,234,567 is 123.4567万 and shows as 123.4万. Exactly a million
    // stays in full, and exactly 1,000,000,000 still counts in 万.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {1000, "1,000"},
        {1'000'000, "1,000,000"},
        {1'000'001, "100万"},
        {1'234'567, "123.4万"},
        {1'000'000'000, "100000万"},
        {1'050'000'000, "10.5亿"},
        {1'500'000'000, "15亿"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CounterText(value), text);
}

}  // namespace
}  // namespace hm
