#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace hm {

/// Drives the lives of all objects: the per-frame callbacks, copying and destruction. Internal to the scene system.
class World {
public:
    World();

    int NextId() { return ++objectsCreated_; }
    /// How many objects have been made so far, for whoever measures that.
    int ObjectsCreated() const { return objectsCreated_; }

    void Enlist(Component& component);
    void QueueStart(Component& component) { starting_.emplace_back(component); }

    /// Copies a tree and lets `place` position it before it wakes.
    static Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent,
                                        const std::function<void(SceneObject&)>& place);

    void DestroyLater(Ref<SceneObject> object, double afterSeconds);
    void DestroyLater(Ref<Component> component) { doomedComponents_.push_back(std::move(component)); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Runs the last callbacks of a whole tree and then empties the references to it.
    static void Retire(SceneObject& root);
    /// Destroys what is due and frees the memory of all that has been destroyed.
    void Sweep();

private:
    using Components = std::vector<Ref<Component>>;
    struct Doomed {
        Ref<SceneObject> object;
        double dueSeconds;
    };

    void RunStarts();
    void RunUpdates(Components& components, void (Component::*update)());

    Components starting_, fixedUpdating_, updating_, lateUpdating_, doomedComponents_;
    std::vector<Doomed> doomedObjects_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    int objectsCreated_ = 0;
};

}  // namespace hm
