#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/cars/car_data.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

/// The unlocked cars and then the locked ones, each by `SortId`.
std::vector<CarPtr> InShowroomOrder(std::vector<CarPtr> cars);

/// The showroom of the home screens. It knows the car on display and the car in use, and holds all cars' models.
class DisplayCarManager final : public Component, public FoundInstance<DisplayCarManager> {
public:
    /// By `CarData::Model`.
    using Models = std::map<std::string, Ref<SceneObject>>;

    Ref<SceneObject> DisplayCarParent;
    Models DisplayCarDic;  ///< For the showroom.
    Models GameCarDic;     ///< For the road.
    std::vector<CarPtr> carDatas;
    /// The car on display.
    int currentCarId = 3007;
    /// Set just before the car on display becomes the car in use, so that it does not drive in again.
    bool isUseCar = false;

    Signal<const CarPtr&> RefreshDisplayCar;
    Signal<bool> ShowRecommendCarIcon;
    Signal<> RefreshCarSelect;

    /// The car in use: the stored one, or else the first free one.
    int currentSelectCarId() const;
    void SetCurrentSelectCarId(int carid);

    void DisplayCarById(int carid);
    // Both are ignored until the last car has driven off.
    void NextDisplayCar() { Step(1); }
    void LastDisplayCar() { Step(-1); }
    void SortChangeCarDatas() { carDatas = InShowroomOrder(std::move(carDatas)); }
    void SyncDisplayCarId() { currentCarId = currentSelectCarId(); }
    /// 0 for a car that is not listed.
    int getIndexByCarId(int carid) const;

    static void CarJoin(const Ref<SceneObject>& car);
    void CarLeave(const Ref<SceneObject>& car) const;

    void Awake() override;

private:
    void Step(int direction);
    void ClearCarPosChild();

    Ref<SceneObject> CurrentCarGo_;
    bool isCarMove_ = false;
};

}  // namespace hm
