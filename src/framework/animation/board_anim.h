#pragma once

#include <vector>

#include "framework/animation/gui_rect_anim.h"

namespace hm {

/// On the root of a board: shows and hides the board's sliding elements together. Hidden elements are deactivated.
class BoardAnim final : public Component {
public:
    std::vector<Ref<GuiRectAnim>> guiRectAnims;
    bool dontHideOther = false;  ///< The board is an overlay: the other boards stay as they are under it.
    bool isShown = false;

    void Show();
    void Hide();
    void ShowWithoutAnim();
    void HideImmediately();
    void HideWithoutDimmers() { Hide(); }
    /// Called for the boards under an overlay, which stay as they are.
    void HideControls() {}

    void Awake() override;

private:
    void ForEachElement(const std::function<void(GuiRectAnim&)>& action);
};

}  // namespace hm
