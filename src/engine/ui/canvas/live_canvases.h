#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas/branch.h"

namespace hm {

/// The canvases that are live, which it keeps fitted to the screen; reach it as `Global<LiveCanvases>()`.
class LiveCanvases {
public:
    LiveCanvases();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The graphics of all of them, from back to front.
    std::vector<BranchGraphic> Graphics() const;

private:
    void FitToScreen() const;

    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace hm
