/*
 * Works out whether a component should be live from its own switch, its retirement and its object,
 * and runs the callbacks that lead there from the last state. `SetEnabled`, changes in the object
 * tree and `Retire` all end in `Refresh`. Coroutines are listed here as well as in the scheduler,
 * so that they can be stopped with the component.
 */
#include "engine/scene/component.h"

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace hm {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before `SceneObject::Adopt` there is no object, and only the flag is kept.
    if (object_) Refresh();
}

Coroutine Component::StartCoroutine(Task task) {
    if (!object_->IsLive() || retired_) {
        Log::Error("A coroutine cannot start on the inactive object '{}'", object_->Name());
        return {};
    }
    const auto routine = std::make_shared<Routine>(std::move(task), typeid(*this).name());
    std::erase_if(coroutines_, [](const Coroutine& coroutine) { return !coroutine.IsRunning(); });
    // Listed before its first step, so that a task which calls `StopAllCoroutines` there also
    // reaches itself.
    coroutines_.emplace_back(routine);
    Global<Scheduler>().Add(routine);
    routine->Resume();
    return Coroutine(routine);
}

void Component::StopAllCoroutines() {
    for (const Coroutine& coroutine : std::exchange(coroutines_, {})) coroutine.Stop();
}

void Component::Invoke(std::string name, double seconds, std::function<void()> call) {
    Global<Scheduler>().Invoke(this, std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Global<Scheduler>().Cancel(this, name);
}

void Component::Call(void (Component::*callback)()) {
    RunGuarded(typeid(*this).name(), [&] { (this->*callback)(); });
}

// Any callback may change the state again, so each step reads it afresh.
void Component::Refresh() {
    if (!awake_ && !retired_ && object_->IsLive()) {
        awake_ = true;
        Global<World>().Enlist(*this);
        Call(&Component::Awake);
    }
    // Disabling alone does not stop coroutines; only retirement or an object that is not live
    // does.
    if (retired_ || !object_->IsLive()) StopAllCoroutines();

    const bool live = enabled_ && !retired_ && object_->IsLive();
    // The new state is stored before the callback runs, so a nested `Refresh` compares with it and
    // does not repeat the callback.
    if (std::exchange(live_, live) == live) return;
    if (live && !started_) Global<World>().QueueStart(*this);
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
    // The flag is set first, so that `Refresh` sends `OnDisable` to a live component before
    // `OnDestroy` follows.
    if (std::exchange(retired_, true)) return;
    Refresh();
    if (awake_) Call(&Component::OnDestroy);
}

}  // namespace hm
