#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

/// On an item of the road: takes it back to the pool once one of its kind has been applied and its own time has
/// passed, or else after ten seconds of the run.
class NoteItem final : public Component {
public:
    /// Both in milliseconds, and set by the spawner.
    float jumpDuration = 0;
    float startTime = 0;

    void OnEnable() override { StartCoroutine(AutoRecycle()); }
    void LateUpdate() override;

private:
    Task AutoRecycle();
    void Recycle();
};

}  // namespace hm
