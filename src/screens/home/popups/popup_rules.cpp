/*
 * Decides whether a popup may be offered and picks the songs or the car that it offers. The void
 * functions test the counts for the day and for this launch, then push a type onto a queue of
 * `PopWnd`; they open nothing themselves and raise no count. `RecommendRequirement` is more than a
 * query, since with 1 as its argument it can store today's date.
 */
#include "screens/home/popups/popup_rules.h"

#include <algorithm>

#include "data/cars/car_data_manager.h"
#include "data/currency/diamonds_manager.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/format/date_time.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/popups/pop_wnd.h"

namespace hm {
namespace {

constexpr std::size_t mostOfferedSongs = 25;

/// The rule for an offer after the day's first song: once a day, and only on a day that has had an offer already.
bool ClaimFirstHomeRecommendation() {
    const DateTime last = DataManager::FirstBackHomeRecommend();
    const DateTime now = DateTime::Now();
    if (last.Day() == now.Day() && last.Month() == now.Month()) return false;
    // An offer that still waits in the home queue also refuses the claim, so the queue does not
    // get a second one.
    if (DataManager::PopRecommendCarAndTimes().count == 0 ||
        PopWnd::Instance()->IsPending(PopPosition::level, PopPriorityType::recommendCar))
        return false;
    // Stored only after all tests have passed, so a refusal leaves the day's claim open for a
    // later call.
    DataManager::SetFirstBackHomeRecommend(now);
    return true;
}

}  // namespace

std::vector<SongPtr> AffordableSongs(const std::vector<SongPtr>& songs, int diamonds) {
    std::vector<SongPtr> offered;
    // Diamond songs come first and share the cap with the rest: after 20 of them, at most 5
    // advertisement songs fit.
    for (const LOCKTYPE lock : {LOCKTYPE::DIAMOND, LOCKTYPE::ADFREE}) {
        for (const SongPtr& song : songs) {
            if (offered.size() == mostOfferedSongs || song->IsUnLock() == 1 || song->LockType() != lock) continue;
            // A price equal to the balance is still affordable; advertisement songs skip the price
            // test.
            if (lock == LOCKTYPE::ADFREE || song->_UnlockNum() <= diamonds) offered.push_back(song);
        }
        // Without a diamond song the second pass is skipped, so advertisement songs are not
        // offered alone.
        if (offered.empty()) break;
    }
    return offered;
}

CarPtr GetRecommendCar() {
    std::vector<CarPtr> cars = CarDataManager::Instance().GetAllItem();
    // Works on a local vector, so the manager's own list keeps its cars.
    std::erase_if(cars, [](const CarPtr& car) {
        return IsAvailable(*car) || car->LockType() == CARLOCKTYPE::MILE || car->RecPriority == -1;
    });
    if (cars.empty()) return nullptr;

    // The lowest priority number comes first, and equal ones keep the manager's order.
    std::ranges::stable_sort(cars, {}, &CarData::RecPriority);
    if (const auto fresh = std::ranges::find(cars, 0, &CarData::IsRecommend); fresh != cars.end()) return *fresh;
    // Reached when no car has flag 0 left. Nothing here flags the car returned, so the same one
    // comes back until its flag changes.
    for (const CarPtr& car : cars) car->SetIsRecommend(0);
    return cars.front();
}

void GlobalFunc::JudgePopRateUs() {
    if (DataManager::PopRateUsDateAndTimes().ReachedToday(2) || DataManager::Run().PopRateUsTimesDuringThisRunning > 0)
        return;
    if (DataManager::RateUsIsAlready() != 1) PopWnd::Instance()->LevelPanelPopList.push_back(PopPriorityType::rate);
}

void GlobalFunc::JudgePopDiamondSong() {
    if (DataManager::PopDiamondSongDateAndTimes().ReachedToday(1) || DataManager::Run().PopDiamondSongsListView > 0)
        return;
    auto& catalogue = SongDataManager::Instance();
    // The stored list is replaced even when the result is empty.
    catalogue.PopSongsDiamondSongList =
        AffordableSongs(catalogue.SongLevelDataSortList, DiamondsManager::Instance()->Diamonds());
    if (!catalogue.PopSongsDiamondSongList.empty())
        PopWnd::Instance()->LevelPanelPopList.push_back(PopPriorityType::diamondsong);
}

void GlobalFunc::JudgePopRecommendCar(PopPosition pos, int needPlayNumber) {
    if (RecommendRequirement(needPlayNumber)) PopWnd::Instance()->QueueOf(pos).push_back(PopPriorityType::recommendCar);
}

bool GlobalFunc::RecommendRequirement(int needPlayNumber) {
    if (DataManager::PopRecommendCarAndTimes().ReachedToday(2) ||
        DataManager::Run().PopRecommendCarTimesDuringThisRunning > 1)
        return false;
    if (DataManager::RecommendCarPlaySongNumber() < needPlayNumber) return false;
    // The claim comes last because it writes the date, which must not happen when a cap or the
    // play count refuses.
    return needPlayNumber != 1 || ClaimFirstHomeRecommendation();
}

bool GlobalFunc::JudgeRevivePopAdi() {
    return !DataManager::RevivePopAdiAndTimes().ReachedToday(1);
}

}  // namespace hm
