#pragma once

#include <gtest/gtest.h>

#include "engine/ui/canvas/canvas.h"
#include "support/test_app.h"

namespace hm {

/// An application with a canvas of 1080 x 1920 units on a screen of half that many pixels, and a pointer to use on it.
class UiFixture : public testing::Test {
protected:
    UiFixture();

    /// An object whose centre is at `position` from the centre of its parent, by default the canvas.
    Ref<SceneObject> Box(std::string name, Vec2 position, Vec2 size, const Ref<SceneObject>& parent = {});
    /// The same with a graphic that takes the pointer.
    Ref<SceneObject> Panel(std::string name, Vec2 position, Vec2 size, const Ref<SceneObject>& parent = {});
    static Vec2 CentreOf(const Ref<SceneObject>& object) { return RectTransform::Of(object).ScreenRect().Centre(); }

    // In screen pixels. Each runs the frames it needs.
    void Press(Vec2 point);
    void MoveBy(Vec2 way, int frames);
    void Release();
    void Tap(Vec2 point);

    TestApp app;
    Ref<SceneObject> root;
};

}  // namespace hm
