#pragma once

#include "framework/animation/board_anim.h"
#include "framework/boards/window_manager.h"
#include "scenes/theme/kit.h"

namespace hm {

/// The scene "Home" while it is being built: it holds every board, bar and popup, and stays loaded during a run.
struct HomeScene {
    Scene& scene;
    Ref<WindowManager> windows;

    // The layers of the canvas, from the back to the front. All but the first keep clear of a notch.
    Node backgrounds;
    Node boards;
    Node bars;
    Node popups;
    Node notices;

    /// Adds a board of class `T` on a full-screen root that stays active, and enters it with the board manager.
    template <class T>
    Ref<T> AddBoard(std::string name) {
        const Node root = Kit::Box(boards, std::move(name));
        const auto slides = root->Add<BoardAnim>();
        const auto board = root->Add<T>();
        windows->boards.at(static_cast<int>(board->Name())) = slides;
        return board;
    }
};

/// Makes a sliding part show and hide with its board, and returns the part.
Node WithBoard(Node board, const Ref<GuiRectAnim>& part);

void BuildHomeScene(Scene& scene);

}  // namespace hm
