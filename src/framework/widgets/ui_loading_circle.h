#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

class Image;

/// A spinner: an arc that grows and shrinks from alternating ends while its parts turn. It counts frames, not time.
class UILoadingCircle final : public Component {
public:
    Ref<Image> fillImage;
    std::vector<Ref<SceneObject>> rotateTrans;
    std::vector<float> rotateSpeed;  ///< Degrees a frame, for each of `rotateTrans`.
    bool autoFill = true;            ///< False leaves the arc's length to `UpdateProgress`.
    float fillSpeed = 0.033f;
    float currentFilling = 0;

    void UpdateProgress(float progress) { currentFilling = progress; }

    void Update() override;
};

using WaitingAnim = UILoadingCircle;

}  // namespace hm
