#pragma once

#include "engine/scene/scene_manager.h"

namespace hm {

/// Mixin for a scene component that announces itself, usually in `Awake`. `Instance` is empty before that and after
/// the component's end, and costs next to nothing.
template <class T>
class SceneInstance {
public:
    static Ref<T> Instance() { return Slot(); }

protected:
    void BecomeInstance() { Slot() = static_cast<T*>(this); }

    static Ref<T>& Slot() { return Global<Registration>().instance; }

private:
    struct Registration {
        Ref<T> instance;
    };
};

/// Mixin for a scene component that is looked up among the live objects while none is known. It is never created.
template <class T>
class FoundInstance : public SceneInstance<T> {
public:
    static Ref<T> Instance() {
        Ref<T>& instance = SceneInstance<T>::Slot();
        if (!instance) instance = FindComponent<T>();
        return instance;
    }
};

/// The name of a class, without its namespace.
std::string ClassName(const std::type_info& type);

}  // namespace hm
