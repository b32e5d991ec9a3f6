#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

/// Objects that are shown and hidden together.
struct UIObjectList {
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<SceneObject>> addObjects;

    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    void SetActive(bool active) const {
        for (const auto& object : objects) object->SetActive(active);
    }

    /// Gathers an object; `Fresh` makes the gathered ones the list.
    void Add(Ref<SceneObject> object) { addObjects.push_back(std::move(object)); }
    void Fresh() { objects = addObjects; }
};

}  // namespace hm
