/*
 * Passes each request on to the listed elements and records it in isShown at once, before their
 * slides have ended.
 */
#include "framework/animation/board_anim.h"

namespace hm {

void BoardAnim::Show() {
    isShown = true;
    // A lambda, since a member pointer could not use the callback's default argument.
    ForEachElement([](GuiRectAnim& element) { element.Show(); });
}

void BoardAnim::Hide() {
    isShown = false;
    ForEachElement([](GuiRectAnim& element) { element.Hide(); });
}

void BoardAnim::ShowWithoutAnim() {
    isShown = true;
    ForEachElement(&GuiRectAnim::ShowImmediately);
}

void BoardAnim::HideImmediately() {
    isShown = false;
    ForEachElement(&GuiRectAnim::HideImmediately);
}

void BoardAnim::Awake() {
    ForEachElement([](GuiRectAnim& element) { element.disableObjectOnHide = true; });
}

void BoardAnim::ForEachElement(const std::function<void(GuiRectAnim&)>& action) {
    for (const Ref<GuiRectAnim>& element : guiRectAnims) {
        // Empty entries in the list are skipped.
        if (element) action(*element);
    }
}

}  // namespace hm
