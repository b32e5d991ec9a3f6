#pragma once

#include "engine/scene/component.h"

namespace hm {

class Animator;

/// Plays the clip "Anim" of the animator on its object.
class AnimationPlay final : public Component {
public:
    /// The object hides at its start, and shows again whenever the clip is asked for.
    bool disableGameobjectAtStart = false;
    float animationSpeed = 1;
    bool playAutomatically = false;
    bool randomizeStart = false;

    void Play();
    /// Holds the pose of that moment.
    void SetCursorToTime(float time);
    void PlayFromTime(float time);

    void Start() override;

private:
    Animator& Anim() const;
};

}  // namespace hm
