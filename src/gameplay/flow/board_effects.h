#pragma once

#include "framework/boards/board_switch_effects.h"

namespace hm {

/// What a board switch sets off in the game: music, the banner, the preparing of boards, and the popups of home.
class BoardEffects final : public BoardSwitchEffects {
public:
    void OnCreated() override;
    void OnLeaving(WndName from, WndName to) override;
    void OnPreparing(WndName to) override;
    void OnArriving(WndName to) override;
    void OnBackKeyAtHome() override;
    bool IsTablet() const override;
};

}  // namespace hm
