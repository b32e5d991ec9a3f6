#pragma once

#include "engine/camera_rig/dolly_track.h"

namespace hm {

/// The cart of the camera's run-in: it waits for the player's tap, then rolls to the end of its track.
class IntroDollyCart final : public Component {
public:
    enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

    Ref<DollyTrack> m_Path;
    UpdateMethod m_UpdateMethod = UpdateMethod::FixedUpdate;
    DollyTrack::Units m_PositionUnits = DollyTrack::Units::Distance;
    float m_Speed = 0;
    float m_Position = 0;
    bool isBegin = false;

    void FixedUpdate() override { Advance(UpdateMethod::FixedUpdate); }
    void Update() override { Advance(UpdateMethod::Update); }
    void LateUpdate() override { Advance(UpdateMethod::LateUpdate); }

private:
    void Advance(UpdateMethod method);
};

}  // namespace hm
