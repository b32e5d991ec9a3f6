/*
 * Swaps the model under `CarPos` for a copy of the requested car's showroom model and has it slide
 * in; an unknown car is logged before anything is cleared, so the former one stays.
 */
#include "screens/play/result/display_jie_suan_car.h"

#include "data/cars/car_data_manager.h"
#include "engine/tween/tween.h"
#include "screens/home/showroom/display_car_manager.h"

namespace hm {
namespace {

constexpr float driveInUnits = 0.86f;

}  // namespace

void DisplayJieSuanCar::DisplayCarById(int carid) {
    const CarPtr car = CarDataManager::Instance().GetItem(carid);
    const auto& models = DisplayCarManager::Instance()->DisplayCarDic;
    const auto model = car ? models.find(car->Model) : models.end();
    if (model == models.end()) return Log::Error("The car {} has no showroom model", carid);

    ClearCarPosChild();
    const auto copy = Instantiate(model->second, CarPos);
    const Vec3 place = copy->LocalPosition();
    // The resting place is read before this shift, because the tween has to end on the original z.
    copy->SetLocalPosition(place - driveInUnits * worldForward);
    Tweens::LocalMoveZ(copy, place.z, CarMoveDurTime);
}

void DisplayJieSuanCar::ClearCarPosChild() {
    for (const auto& model : CarPos->Children()) DestroyImmediate(model);
}

}  // namespace hm
