/*
 * Runs component callbacks in their phases and carries objects from copying to destruction.
 * Enlisted components are called by kind of update, and each must have started before its first
 * one. Destruction has two stages: Retire runs the last callbacks and empties the references, then
 * ownership moves to the dead lists, which Sweep frees in the Destroy phase.
 */
#include "engine/scene/world.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"

namespace hm {

World::World() {
    Global<Scheduler>();  // Made now so that it outlives every component.

    Application& app = App();
    app.At(Phase::Start).ConnectForever([this] { RunStarts(); });
    app.At(Phase::Fixed).ConnectForever([this] { RunUpdates(fixedUpdating_, &Component::FixedUpdate); });
    app.At(Phase::Update).ConnectForever([this] { RunUpdates(updating_, &Component::Update); });
    app.At(Phase::LateUpdate).ConnectForever([this] { RunUpdates(lateUpdating_, &Component::LateUpdate); });
    app.At(Phase::Destroy).ConnectForever([this] { Sweep(); });
}

void World::Enlist(Component& component) {
    if (component.type_.hasFixedUpdate) fixedUpdating_.emplace_back(component);
    if (component.type_.hasUpdate) updating_.emplace_back(component);
    if (component.type_.hasLateUpdate) lateUpdating_.emplace_back(component);
}

// The loops below go by index because any callback may add to the lists.

void World::RunStarts() {
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        // The flag is set before the call, so a component that is queued twice starts once. One
        // that is not live is dropped from the queue unstarted.
        if (component && component->live_ && !std::exchange(component->started_, true)) {
            component->Call(&Component::Start);
        }
    }
    starting_.clear();
}

void World::RunUpdates(Components& components, void (Component::*update)()) {
    // Starts whatever was queued since the last phase. A component that wakes during the loop
    // below has not started yet and is passed over until a later run.
    RunStarts();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->live_ && component->started_) component->Call(update);
    }
    // Emptied references are erased only now, since erasing inside the loop would shift the
    // indices. Components that are merely not live stay enlisted.
    std::erase(components, nullptr);
}

Ref<SceneObject> World::Instantiate(const SceneObject& original, const Ref<SceneObject>& parent,
                                    const std::function<void(SceneObject&)>& place) {
    SceneObject& holder = parent ? *parent : Global<SceneManager>().SceneForNewObjects().Top();
    auto owned = original.Copy();
    SceneObject& copy = *owned;
    holder.Attach(std::move(owned));
    // The copy needs its parent before it can be placed in the world, and its place before
    // RefreshLiveness wakes its components.
    place(copy);
    copy.RefreshLiveness();
    return copy;
}

void World::DestroyLater(Ref<SceneObject> object, double afterSeconds) {
    doomedObjects_.push_back({std::move(object), Time::Now() + afterSeconds});
}

void World::DestroyNow(SceneObject& object) {
    Retire(object);
    // One of the last callbacks may have destroyed and detached this object already, in which case
    // there is nothing left to move.
    if (object.parent_) deadObjects_.push_back(object.Detach());
}

void World::DestroyNow(Component& component) {
    component.Retire();
    if (component.HasExpired()) return;  // One of its last callbacks has destroyed it already.
    component.Expire();
    auto& siblings = component.object_->components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Kept rather than freed, as the component may be destroying itself from one of its own
    // callbacks.
    deadComponents_.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Retire(SceneObject& root) {
    root.SetActive(false);
    // The list is a snapshot of references, so callbacks may add or destroy components; those
    // destroyed meanwhile come up empty.
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
        if (component) component->Retire();
    }
    // A second pass, so that references within the tree still work while the last callbacks run.
    // Returning false makes the search visit every object.
    root.Search(Inactive::Include, [](const SceneObject& object) {
        for (const auto& component : object.components_) component->Expire();
        const_cast<SceneObject&>(object).Expire();
        return false;
    });
}

void World::Sweep() {
    // By index, because callbacks may doom more objects; those already due are destroyed in this
    // same loop. With a delay of 2.5 s, an object doomed at 10 goes in the first sweep at or after
    // 12.5.
    for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
        SceneObject* object = doomedObjects_[i].object.Get();
        if (object && doomedObjects_[i].dueSeconds <= Time::Now()) DestroyNow(*object);
    }
    std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });

    for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
        if (Component* component = doomedComponents_[i].Get()) DestroyNow(*component);
    }
    doomedComponents_.clear();

    // Freed after all the callbacks above, which may still be using these objects through plain
    // pointers.
    deadComponents_.clear();
    deadObjects_.clear();
}

}  // namespace hm
