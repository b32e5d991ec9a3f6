#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

class Image;

/// A cell of one of the switcher's carousels: a picture, a lock and the frame of the one in use.
class SwitcherCell : public Component {
public:
    Ref<Image> picture;
    Ref<SceneObject> LockGo, SelectFrameGo;
    int tempIndex() const { return tempIndex_; }

    /// Shows the item at that index, modulo the number of items.
    virtual void RefreshSelf(int index) = 0;
    void Redraw() { RefreshSelf(tempIndex_); }

protected:
    void Show(int index, std::string_view sprite, bool locked, bool inUse);

private:
    int tempIndex_ = 0;
};

/// A car of the showroom's list.
class UICarInGameWait final : public SwitcherCell {
public:
    void RefreshSelf(int index) override;
};

/// A colour of the previewed car.
class UIColorInGameWait final : public SwitcherCell {
public:
    void RefreshSelf(int index) override;
    /// Frames the colour if it is the chosen one, and changes nothing else.
    void RefreshSelectFrame();
};

}  // namespace hm
