/*
 * Puts one car at a time on the showroom stand and remembers which car the player drives. Step and
 * SetCurrentSelectCarId both lead to DisplayCarById, which sends the old model off, spawns the new
 * one behind its place, tells the listeners and drives it in. The leave tween ends the change: it
 * destroys the old models and frees the arrows. Awake has to fill `carDatas` before it syncs the
 * car on display, because the fallback choice is searched for in that list.
 */
#include "screens/home/showroom/display_car_manager.h"

#include <algorithm>
#include <utility>

#include "content/audio/sound_effect_manager.h"
#include "content/audio/sound_effect_type.h"
#include "data/cars/car_data_manager.h"
#include "engine/scene/templates.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/tween.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/showroom/switch_car_color.h"
#include "screens/play/result/game_over_wnd.h"

namespace hm {
namespace {

constexpr char selectedCarKey[] = "CarId";
constexpr float slideUnits = 0.5f;
constexpr float joinSeconds = 0.4f;
constexpr float leaveSeconds = 0.5f;

DisplayCarManager::Models LoadModels(const std::string& folder) {
    DisplayCarManager::Models models;
    for (const auto& model : Global<Templates>().LoadAll(folder)) models[model->Name()] = model;
    return models;
}

}  // namespace

std::vector<CarPtr> InShowroomOrder(std::vector<CarPtr> cars) {
    // False sorts before true, so an unlocked car with `SortId` 9 still precedes a locked one with
    // `SortId` 1.
    std::ranges::stable_sort(cars, {}, [](const CarPtr& car) { return std::pair(car->IsUnLock() != 1, car->SortId); });
    return cars;
}

void DisplayCarManager::Awake() {
    BecomeInstance();
    DisplayCarDic = LoadModels("Cars");
    GameCarDic = LoadModels("Cars_new");
    carDatas = InShowroomOrder(CarDataManager::Instance().GetAllItem());
    SyncDisplayCarId();
}

int DisplayCarManager::currentSelectCarId() const {
    // A stored id that the catalogue does not contain is passed over, and 0 comes back if no car
    // has lock type 0 either.
    if (const int stored = PlainStore().GetInt(selectedCarKey); CarDataManager::Instance().ContainsItem(stored))
        return stored;
    const auto free = std::ranges::find(carDatas, 0, &CarData::CarLockType);
    return free == carDatas.end() ? 0 : (*free)->CarId;
}

void DisplayCarManager::SetCurrentSelectCarId(int carid) {
    PlainStore().SetInt(selectedCarKey, carid);
    // The flag lasts for one call. While it is set, a car that is already on display keeps its
    // model, but a different id is still brought in.
    if (!std::exchange(isUseCar, false) || carid != currentCarId) DisplayCarById(carid);
    CarShopWnd::Instance()->RefreshShopCar.Emit();
}

int DisplayCarManager::getIndexByCarId(int carid) const {
    const auto found = std::ranges::find(carDatas, carid, &CarData::CarId);
    if (found != carDatas.end()) return static_cast<int>(found - carDatas.begin());
    Log::Error("carid出现问题");
    return 0;
}

void DisplayCarManager::Step(int direction) {
    // The empty check comes first, so an empty list does not leave the arrows locked.
    if (carDatas.empty() || std::exchange(isCarMove_, true)) return;
    const int count = static_cast<int>(carDatas.size());
    // Adding `count` keeps the left side of the remainder from going negative: with 5 cars, a step
    // back from index 0 gives (0 - 1 + 5) % 5 = 4.
    DisplayCarById(carDatas[(getIndexByCarId(currentCarId) + direction + count) % count]->CarId);
}

void DisplayCarManager::DisplayCarById(int carid) {
    const CarPtr car = CarDataManager::Instance().GetItem(carid);
    if (!car || !DisplayCarDic.contains(car->Model)) {
        isCarMove_ = false;  // No car drives off, so nothing else would free the arrows.
        return Log::Error("carid出现问题");
    }

    ShowRecommendCarIcon.Emit(false);
    ClearCarPosChild();
    CurrentCarGo_ = Instantiate(DisplayCarDic.at(car->Model), DisplayCarParent);
    currentCarId = carid;
    if (const auto paint = CurrentCarGo_->Get<SwitchCarColor>()) {
        // The id has to be set before getColor, which looks the chosen colour up by it.
        paint->carid = carid;
        paint->SwitchCarColorMaterialById(paint->getColor(), true);
    }
    // CarJoin adds the same distance again, so the car stops where its template stands: from z 0
    // it is set to -0.5 and drives to 0.
    CurrentCarGo_->SetLocalPosition(CurrentCarGo_->LocalPosition() - Vec3(0, 0, slideUnits));
    RefreshDisplayCar.Emit(car);
    CarJoin(CurrentCarGo_);
}

void DisplayCarManager::ClearCarPosChild() {
    if (!CurrentCarGo_) return;
    // A car that is still driving in would otherwise have two tweens pulling at its z.
    Tweens::KillAll(CurrentCarGo_);
    Tweens::LocalMoveZ(CurrentCarGo_, slideUnits, leaveSeconds).OnComplete([this] {
        // This runs after the leave time, when `CurrentCarGo_` already holds the new car, so the
        // sweep spares that one and takes the rest.
        for (const auto& model : DisplayCarParent->Children()) {
            if (model != CurrentCarGo_) Destroy(model);
        }
        isCarMove_ = false;
    });
}

void DisplayCarManager::CarJoin(const Ref<SceneObject>& car) {
    // A raised flag mutes the start sound for one entry and is lowered by it.
    if (!std::exchange(GameOverWnd::Instance()->isGameOverPanel, false))
        SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::start);
    Tweens::LocalMoveZ(car, car->LocalPosition().z + slideUnits, joinSeconds);
}

void DisplayCarManager::CarLeave(const Ref<SceneObject>& car) const {
    Tweens::LocalMoveZ(car, CurrentCarGo_->LocalPosition().z + 1, joinSeconds);
}

}  // namespace hm
