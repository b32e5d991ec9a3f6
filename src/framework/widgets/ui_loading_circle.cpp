/*
 * Turns the parts and moves the arc's fill back and forth between empty and full, one step a
 * frame.
 */
#include "framework/widgets/ui_loading_circle.h"

#include "engine/ui/graphics/image.h"

namespace hm {

void UILoadingCircle::Update() {
    // `at` throws if a part has no speed of its own.
    for (std::size_t i = 0; i < rotateTrans.size(); ++i) rotateTrans[i]->Rotate({0, 0, rotateSpeed.at(i)});

    bool& shrinking = fillImage->fillClockwise;
    if (autoFill) currentFilling += shrinking ? -fillSpeed : fillSpeed;
    // `shrinking` refers to the image's own flag, so each turn also swaps the fill's direction.
    shrinking = shrinking ? currentFilling > 0 : currentFilling >= 1;
    fillImage->fillAmount = currentFilling;
}

}  // namespace hm
