#pragma once

#include <vector>

#include "engine/ui/canvas/ui_component.h"

namespace hm {

/// Base of the components that size or place rectangles.
class LayoutController : public UiComponent {
public:
    /// Does its work along axis 0 (widths) or 1 (heights).
    virtual void Arrange(int axis) = 0;
    /// Those that size their own object work before those that place its children.
    virtual bool SizesItself() const { return false; }

    void OnEnable() override;
};

/// Runs the live layout controllers, outermost first, in the frames in which something has changed: a size, a text, or
/// which rectangles are live and in what order. Reach it as `Global<LayoutSystem>()`.
class LayoutSystem {
public:
    LayoutSystem();

    /// Needed only after changing a public field of a live layout component.
    void Invalidate() { stale_ = true; }
    /// Settles all layout now instead of at the end of the frame.
    void Rebuild();
    void Add(LayoutController& controller);

private:
    std::vector<Ref<LayoutController>> controllers_;
    bool stale_ = false;
};

}  // namespace hm
