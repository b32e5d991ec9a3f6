#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/task.h"

namespace hm {

class SceneObject;

/// A piece of behaviour or data on a scene object, made by `SceneObject::Add` and copied by its copy constructor.
/// An exception that leaves one of its callbacks is logged and ends that callback alone.
class Component : public Tracked {
public:
    virtual ~Component();

    /// The object that carries this component; not yet there in a constructor.
    SceneObject& Object() const { return *object_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a live object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }

    /// Runs the task up to its first wait at once. It ends when the object is deactivated or the component destroyed,
    /// and is refused, with an error line, while the object is not live.
    Coroutine StartCoroutine(Task task);
    void StopAllCoroutines();

    /// Calls `call` after that much game time, even if the object is inactive by then. The name is for cancelling.
    void Invoke(std::string name, double seconds, std::function<void()> call);
    /// Cancels the pending calls of that name, or all of this component's.
    void CancelInvoke(std::string_view name = {});

    /// When the object first becomes live, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`. References into the dying tree still hold.
    virtual void OnDestroy() {}

    /// The object has a new parent or a new place among its siblings; also while it is not live.
    virtual void OnHierarchyChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    /// See `SceneObject::SendMessage`.
    virtual void OnMessage(std::string_view /*name*/, const std::any& /*data*/) {}

protected:
    Component() = default;
    Component(const Component& original) : Tracked(original), type_(original.type_), enabled_(original.enabled_) {}

private:
    friend class SceneObject;
    friend class World;

    /// What the engine must know of a component's class.
    struct Type {
        std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
        bool hasFixedUpdate = false;
        bool hasUpdate = false;
        bool hasLateUpdate = false;

        template <class T>
        static Type Of() {
            using Inherited = void (Component::*)();
            Type type;
            type.hasFixedUpdate = !requires {
                requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
            };
            type.hasUpdate = !requires {
                requires std::same_as<decltype(&T::Update), Inherited>;
            };
            type.hasLateUpdate = !requires {
                requires std::same_as<decltype(&T::LateUpdate), Inherited>;
            };
            if constexpr (std::is_copy_constructible_v<T>) {
                type.copy = [](const Component& original) -> std::unique_ptr<Component> {
                    return std::make_unique<T>(static_cast<const T&>(original));
                };
            }
            return type;
        }
    };

    /// Runs the callbacks that a change of the object's or the component's state calls for.
    void Refresh();
    void Call(void (Component::*callback)());
    /// Runs the last callbacks.
    void Retire();

    SceneObject* object_ = nullptr;
    Type type_;
    std::vector<Coroutine> coroutines_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
};

}  // namespace hm
