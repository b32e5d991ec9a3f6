/*
 * Adjusts the shared parts of the home screen whenever WindowManager reports a new board.
 */
#include "screens/home/bars/home_frame.h"

#include <algorithm>
#include <array>

#include "framework/boards/window_manager.h"
#include "gameplay/cameras/camera_manager.h"
#include "screens/home/bars/bottom.h"

namespace hm {

void HomeFrame::Start() {
    const auto windows = WindowManager::Instance();
    windows->OnBoardShow.Connect(this, &HomeFrame::Fit);
    // The signal only brings later changes, so the board that is already open is fitted by hand.
    Fit(windows->currentBoard);
}

void HomeFrame::Fit(WndName board) const {
    constexpr std::array tabs{WndName::level, WndName::carShop, WndName::settings};
    // The position in the list is the tab number: carShop gives 1. A board that is not a tab hides
    // the bottom bar and passes 3, one past the last.
    const auto tab = std::ranges::find(tabs, board);
    const bool showsCar = board == WndName::level || board == WndName::carShop;

    const auto windows = WindowManager::Instance();
    windows->TopBar->SetActive(showsCar || board == WndName::gameOver);
    windows->SetBottomActive(tab != tabs.end());
    bottom->Mark(static_cast<int>(tab - tabs.begin()));
    showroomPicture->SetActive(showsCar);
    CameraManager::Instance()->ShowCameraCar(showsCar);
}

}  // namespace hm
