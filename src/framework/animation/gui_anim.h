#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

/// Slides any object between its shown and its hidden position, in real time.
class GuiAnim final : public Component {
public:
    bool useLocalPos = false;  ///< Positions are local rather than in the world.
    float speed = 0.5f;
    Vec3 hideOrDeltaPos{0};  ///< The hidden position, or with `delta` the way to it. Its z is not used.
    bool delta = false;
    bool hideAtAwake = false;
    bool showAnimAtAwake = false;

    void Show() { StartMoving(true); }
    void Hide() { StartMoving(false); }
    void ShowWithoutAnim();
    void HideImmediately() { PlaceAt(hidePos_); }
    void FixShowPos();
    void EditPositions(const Vec3& offset);
    void EditHideDeltaPosition(const Vec3& offset);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartMoving(bool show);
    Vec3 CurrentPosition() const;
    void PlaceAt(const Vec3& position);

    Vec3 showPos_{0};
    Vec3 hidePos_{0};
    double startTime_ = 0;
    bool show_ = false;
};

}  // namespace hm
