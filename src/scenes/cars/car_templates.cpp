/*
 * Turns the car table into things that can be made by name. RegisterCarTemplates files builders
 * for each car's showroom model, play model and effects, which do their work when a template is
 * built, while MakeCarAtlas draws its pictures at once. Both go through the same table and take
 * the paints from ColorData, and both models get their paint switcher from AddPaint.
 */
#include "scenes/cars/car_templates.h"

#include "content/sprites/sprite_manager.h"
#include "data/cars/car_data_manager.h"
#include "devtools/panels/car_qulity.h"
#include "engine/physics/box_collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "gameplay/player/car1.h"
#include "scenes/art/car_art.h"
#include "scenes/art/effect_art.h"
#include "screens/home/garage/color_data.h"
#include "screens/home/showroom/switch_car_color.h"

namespace hm {
namespace {

std::vector<int> ColorIds(const ColorData& colors) {
    std::vector<int> ids;
    for (int i = 0; i < colors.Count(); ++i) ids.push_back(colors.IdAt(i));
    return ids;
}

void AddPaint(SceneObject& root, const CarData& car, const Art::CarParts& parts) {
    const auto paint = root.Add<SwitchCarColor>();
    paint->carid = car.CarId;
    paint->meshrenderer = parts.body;
    paint->materials = parts.paints;
    paint->trail = parts.trails;
    paint->N2o = parts.boosts;
}

/// A barrel roll about the car's middle.
AnimationClip Roll(float seconds, float turns) {
    return {seconds, false, [turns](SceneObject& car, float t) {
                const Vec3 middle(0, 0.5f, 0);
                // t goes from 0 to 1, so a whole number of turns ends where it began.
                const Quat roll = AngleAxis(360 * turns * Eased(Ease::InOutSine, t), worldForward);
                car.Child(0)->SetLocalRotation(roll);
                // Turning happens about the child's origin, so the child is moved to hold the
                // middle still. Upside down, roll * middle is (0, -0.5, 0) and the child sits at
                // (0, 1, 0). Only the first child moves, which has to be the model; the collider
                // on the root stays level.
                car.Child(0)->SetLocalPosition(middle - roll * middle);
            }};
}

void BuildPlayModel(SceneObject& root, const CarData& record) {
    const Art::CarParts parts = Art::BuildPlayCar(root, record.Model, ColorIds(ColorData::Of(record)));
    root.tag = "Car";
    root.Add<BoxCollider>()->size = {1.5f, 1, 3};
    AddPaint(root, record, parts);

    const auto car = root.Add<Car1>();
    root.Add<CarQulity>()->Car = parts.model;
    car->noteps = parts.noteBurst;
    car->trailGo = parts.trails;
    car->speedupGo = parts.speedups;
    car->CarBodyHit = parts.bodyHit;
    car->CarBodyShake = parts.bodyShake;
    car->carAnimator = root.Add<Animator>();
    // The second roll turns the other way and takes longer.
    car->carAnimator->clips = {{"one", Roll(0.65f, 1)}, {"two", Roll(1.05f, -1)}};
}

class CarAtlas final : public SpriteAtlas {
public:
    CarAtlas() {
        for (const CarPtr& car : CarDataManager::Instance().GetAllItem()) {
            const ColorData colors = ColorData::Of(*car);
            for (int i = 0; i < colors.Count(); ++i) {
                const std::string name = fmt::format("{}_{}", car->Model, colors.Color[i]);
                sprites_[name] = Art::CarHeadSprite(car->Model, colors.IdAt(i), name);
                // The paint with the free lock also stands for the car under its bare model name.
                // If a car has several, the last one wins.
                if (colors.ColorLockType[i] == ColorData::freeLock) sprites_[car->Model] = sprites_[name];
                // Cars can share a paint, so the first swatch under an id is kept.
                sprites_.try_emplace(colors.Color[i], Art::PaintSwatchSprite(colors.IdAt(i)));
            }
        }
    }

    SpritePtr GetSprite(std::string_view name) override {
        // The map's transparent comparison lets it search by string_view without building a
        // string. An unknown name gives null.
        const auto found = sprites_.find(name);
        return found == sprites_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, SpritePtr, std::less<>> sprites_;
};

}  // namespace

void RegisterCarTemplates() {
    auto& templates = Global<Templates>();
    for (const CarPtr& car : CarDataManager::Instance().GetAllItem()) {
        // The car is captured by value, since the loop's reference is gone by the time the builder
        // runs.
        templates.Register("Cars", car->Model, [car](SceneObject& root) {
            AddPaint(root, *car, Art::BuildShowroomCar(root, car->Model, ColorIds(ColorData::Of(*car))));
        });
        templates.Register("Cars_new", car->Model, [car](SceneObject& root) { BuildPlayModel(root, *car); });

        const std::string effects = "Cars_texiao/" + car->Model;
        templates.Register(effects, "Obstacle", Art::BuildCrash);
        templates.Register(effects, "SpeedLine", Art::BuildCarSpeedLines);
        templates.Register(effects, "Revive", Art::BuildRevive);
    }
}

std::shared_ptr<SpriteAtlas> MakeCarAtlas() {
    return std::make_shared<CarAtlas>();
}

}  // namespace hm
