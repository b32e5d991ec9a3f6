#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace hm {

class Animator;
class ParticleSystem;
struct NoteData;

/// On the player's car: carries out what the judge decides, with its score, sound and effects. Each `Func` is named
/// after its item's code.
class Car1 final : public Component {
public:
    Ref<ParticleSystem> noteps;
    /// Made as the car starts, from the templates of its model.
    Ref<ParticleSystem> obstaclePs, pinkPs, carRevivePs;
    Ref<Animator> carAnimator;
    std::vector<Ref<SceneObject>> trailGo, speedupGo;
    Ref<SceneObject> CarBodyHit;    ///< Jolts on a hit.
    Ref<SceneObject> CarBodyShake;  ///< Rolls and bounces.

    // The jolt of a hit.
    float ShakeDurTime = 0.02f;
    Vec3 ShakePosition{0.03f, 0.02f, 0};
    Vec3 ShakeRotation{0};
    // The rocking after a hop.
    Vec3 Power{0, 0, 1};
    float DurTime = 0.3f;
    int ShakeNum = 1;
    float RecessionRange = 0.8f;

    /// Raised by every hit of any car, with the run's clock.
    static Signal<float>& OnNoteHit();

    /// A note.
    void Func1101();
    /// Plays a hit's effects once ahead of the first run.
    void PreFunc1101();
    /// A crash.
    void Func1201();
    /// A hop.
    void Func1301(const NoteData& notedata);
    /// A cup.
    void Func1501();
    /// The whole coin group.
    void Func1502();
    /// One coin.
    void Func1503();
    /// The end of the song.
    void FuncOverFlag();
    void Drift(bool isRight);
    /// Sends a crown from its place on the road to its slot on the play board.
    void CrownTrail();
    void showParticle();

    void ControllerTrail(bool active);
    void ControllerSpeedup(bool active);
    void PlaySpeedLine();
    void SetEFFActive(bool active);

    void Start() override;
    /// Tagged triggers are a second way of applying items. None of the game's own items has one.
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;

private:
    Ref<ParticleSystem> AddEffect(const std::string& name);
    void Jolt();
    void CountHit();
    void Crash();
    Tween Hop(float seconds);
    void Finish(double resultAfterSeconds);
    void JumpToNextPiece();

    Tween shakePosition_, shakeRotation_;
};

}  // namespace hm
