#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace hm {

/// An animation, given as the pose of an object for each moment.
struct AnimationClip {
    float seconds = 1;
    bool loops = false;
    /// Poses the animator's object at `progress`, 0 to 1. Copies of the object share this function, so it reaches
    /// children through its argument and captures no references.
    std::function<void(SceneObject& object, float progress)> pose;
};

/// Plays one named clip at a time on its object. A disabled animator holds still and leaves the object alone.
class Animator final : public Component {
public:
    std::map<std::string, AnimationClip> clips;
    /// The clip that plays from the start and whenever another has ended; empty for none.
    std::string restingClip;
    float speed = 1;
    /// Runs also while the game's clock stands still.
    bool realTime = false;

    /// A trigger plays the clip of its own name from the start; one without a clip does nothing.
    void SetTrigger(const std::string& name) { Play(name); }
    void Play(const std::string& name, float fromSeconds = 0);
    /// Leaves the object in the pose it has.
    void Stop() { playing_.clear(); }
    /// Poses the object for the clip's present moment at once.
    void Sample();
    /// The name of the running clip; empty when there is none.
    const std::string& Playing() const { return playing_; }

    void Awake() override;

private:
    void Advance();

    std::string playing_;
    float seconds_ = 0;
};

}  // namespace hm
