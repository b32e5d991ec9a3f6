#pragma once

#include "framework/singletons/scene_instance.h"

namespace hm {

/// Base of the managers that are components: found in the loaded scenes or created at first use, initialised once in
/// the application's life, and kept across scenes.
///
/// A manager that replaces `Awake` is registered and initialised by `Instance` alone, and stays in its own scene.
template <class T>
class MonoSingleton : public Component {
public:
    /// Never empty.
    static Ref<T> Instance() {
        State& state = Global<State>();
        if (state.instance) return state.instance;

        state.instance = FindComponent<T>();
        if (state.instance) {
            Log::Info("[Singleton] Using instance already created: {}", state.instance->Object().Name());
        } else {
            const std::string type = ClassName(typeid(T));
            const auto object = SceneObject::Create(type + "(Singleton) ", Global<SceneManager>().ActiveScene().Top());
            state.instance = object->Add<T>();
            Log::Info(
                "[Singleton] An instance of {} is needed in the scene, so '{}'was created with DontDestroyOnLoad.",
                type, object->Name());
        }
        if (!std::exchange(state.initialized, true)) static_cast<MonoSingleton&>(*state.instance).Init();
        return state.instance;
    }

    /// The instance if there is one; this neither looks for one nor creates one.
    static Ref<T> Existing() { return Global<State>().instance; }

    virtual void Init() {}

    void Awake() override {
        State& state = Global<State>();
        if (state.instance && state.instance.Get() != this) {
            Log::Error("Another instance of {} is already exist! Destroying self...", ClassName(typeid(T)));
            DestroyImmediate(this);
            return;
        }
        state.instance = static_cast<T*>(this);
        if (std::exchange(state.initialized, true)) return;
        Global<SceneManager>().KeepAcrossScenes(Object());
        Init();
    }

private:
    struct State {
        Ref<T> instance;
        bool initialized = false;
    };
};

}  // namespace hm
