#pragma once

#include "framework/boards/wnd_name.h"

namespace hm {

/// What the game above does at fixed points of a board switch. This base does nothing.
class BoardSwitchEffects {
public:
    virtual ~BoardSwitchEffects() = default;

    /// The board manager has been created.
    virtual void OnCreated() {}
    /// `from` has been told that it is left, and is still the current board.
    virtual void OnLeaving(WndName /*from*/, WndName /*to*/) {}
    /// `to` has become the current board and is about to slide in.
    virtual void OnPreparing(WndName /*to*/) {}
    /// The boards are on their way; `to` is about to be told that it is shown.
    virtual void OnArriving(WndName /*to*/) {}
    /// The back key was released on the home board.
    virtual void OnBackKeyAtHome() {}

    virtual bool IsTablet() const { return false; }
};

}  // namespace hm
