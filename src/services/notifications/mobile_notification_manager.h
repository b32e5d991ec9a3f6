#pragma once

#include "engine/scene/component.h"

namespace hm {

/// Keeps two invitations a day scheduled, at noon and in the evening. It checks them at each trip to the background
/// and back.
class MobileNotificationManager final : public Component {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    int identifier12_ = 0;
    int identifier19_ = 0;
};

}  // namespace hm
