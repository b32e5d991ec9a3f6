#pragma once

#include "engine/render/camera.h"
#include "scenes/tools/tool_kit.h"

namespace hm {

/// What every tool scene has: a camera, a heading, a column of buttons and the tail of the log.
class ToolStage {
public:
    /// The camera stands at `eye` and looks at `target`.
    ToolStage(Scene& scene, std::string title, std::string explanation, Vec3 eye = {0, 2, -8}, Vec3 target = Vec3(0));

    Ref<Button> AddButton(std::string name, std::string caption);
    /// A button that calls a member function of a component.
    template <class T>
    Ref<Button> AddButton(std::string name, std::string caption, const Ref<T>& target, void (T::*action)()) {
        const auto button = AddButton(std::move(name), std::move(caption));
        button->onClick.Connect(target.Get(), action);
        return button;
    }

    const Node canvas;
    const Ref<Camera> camera;

private:
    ToolKit::Rows buttons_;
};

/// Gives the object the shape of a unit cube, and returns it.
Node MakeCube(Node object, Color color);

}  // namespace hm
