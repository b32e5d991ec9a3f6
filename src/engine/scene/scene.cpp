/*
 * Makes the two hidden roots of a scene, which start inactive so that nothing below them wakes,
 * and retires both trees.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace hm {

Scene::Scene(std::string name) : name_(std::move(name)) {}

std::unique_ptr<SceneObject> Scene::MakeHolder() {
    auto holder = std::make_unique<SceneObject>(SceneObject::Key{}, "");
    holder->scene_ = this;
    holder->active_ = false;
    return holder;
}

void Scene::Retire() {
    World::Retire(*top_);
    World::Retire(*templates_);
}

}  // namespace hm
