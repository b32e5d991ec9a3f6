#pragma once

#include <array>

#include "framework/singletons/scene_instance.h"

namespace hm {

/// The lane to steer to for a row of item codes, given the one chosen for the row before; -1 when there is none.
int ChooseLane(const std::array<int, 5>& codes, int lastLane);

/// Lets a song play itself while `GameManager::isAutoDrive` is on. It only moves the car sideways.
class AutoDrive final : public Component, public SceneInstance<AutoDrive> {
public:
    /// The row last steered to.
    int index = -1;

    void AutoFindNextNote();

    void Awake() override { BecomeInstance(); }
    void Start() override;

private:
    Task Glide(int lane);

    int lastLane_ = -1;
    Coroutine glide_;
};

}  // namespace hm
