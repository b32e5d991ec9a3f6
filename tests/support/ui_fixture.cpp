/*
 * Sets up a canvas for tests and drives a pointer over it. Each pointer action is queued in the
 * global input and followed by a frame, so the application has run with it before the next one.
 */
#include "support/ui_fixture.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {

UiFixture::UiFixture() : root(SceneObject::Create("canvas")) {
    Screen::Resize(540, 960);
    root->Add<CanvasScaler>();
    root->Add<Canvas>();
}

Ref<SceneObject> UiFixture::Box(std::string name, Vec2 position, Vec2 size, const Ref<SceneObject>& parent) {
    // Without a parent the object hangs under the canvas.
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent ? parent : root);
    RectTransform::Of(object).Place(Vec2(0.5f), position, size);
    return object;
}

Ref<SceneObject> UiFixture::Panel(std::string name, Vec2 position, Vec2 size, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = Box(std::move(name), position, size, parent);
    object->Add<Graphic>();
    return object;
}

void UiFixture::Press(Vec2 point) {
    Global<Input>().QueuePress(point);
    app.RunFrames();
}

void UiFixture::MoveBy(Vec2 way, int frames) {
    Input& input = Global<Input>();
    for (int i = 0; i < frames; ++i) {
        // Each step starts from the pointer's present position and covers an equal share: 100
        // pixels in 4 frames are 25 a frame.
        input.QueueMove(input.PointerPosition() + way / static_cast<float>(frames));
        app.RunFrames();
    }
}

void UiFixture::Release() {
    Global<Input>().QueueRelease(Global<Input>().PointerPosition());
    app.RunFrames();
}

void UiFixture::Tap(Vec2 point) {
    Press(point);
    Release();
}

}  // namespace hm
