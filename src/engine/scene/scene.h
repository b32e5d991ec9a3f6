#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

/// A named set of objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    /// A new object at the top of this scene.
    Ref<SceneObject> Create(std::string name) { return top_->CreateChild(std::move(name)); }
    /// A new object that never wakes and is never found: it is there to be copied, and goes with the scene.
    Ref<SceneObject> CreateTemplate(std::string name) { return templates_->CreateChild(std::move(name)); }

    /// The hidden holder of the scene's top objects; it is active once the scene has loaded.
    SceneObject& Top() const { return *top_; }

private:
    friend class SceneManager;

    std::unique_ptr<SceneObject> MakeHolder();
    /// Runs the last callbacks of everything in the scene.
    void Retire();

    std::string name_;
    std::unique_ptr<SceneObject> top_ = MakeHolder();
    std::unique_ptr<SceneObject> templates_ = MakeHolder();
};

}  // namespace hm
