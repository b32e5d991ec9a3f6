#pragma once

#include <array>
#include <optional>

#include "engine/tween/tween.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class Animator;
class Car1;
class ParticleSystem;
class RoadFollower;
struct CarData;
struct NoteData;

/// Plays one run of one song, revives included. It rides on the road follower's object with the car as its child, and
/// keeps the run's clock, steers, judges the chart's rows by time and lane, and flies the gaps.
class PlayerController final : public Component, public SceneInstance<PlayerController> {
public:
    enum class CarType { normal, move, drift, shake, smallJump, bigJump };

    Ref<RoadFollower> sf;
    /// The car's model; its local x is the position across the road.
    Ref<SceneObject> car;
    Ref<Car1> CarScript;
    Ref<SceneObject> CameraTs;
    /// The templates of the bursts of a hit and of a shield.
    Ref<ParticleSystem> cubeps, shieldps;

    // The clock.

    /// Seconds of play since the run began. The song starts at `leadInSeconds` plus `changeTime`.
    float timer = 0;
    /// The player's timing offset.
    float changeTime = 0;
    bool playMusic = false;
    bool isOver = false;

    // What the run has come to.

    int score = 0;
    int currentCombe = 0;
    int maxCombe = 0;
    int getNodeCount = 0;
    int GoldNumber = 0;
    int ShieldNumber = 0;
    bool isUsedShield = false;  ///< Since the last note was hit.
    bool isFever = false;
    float FerverTime = 0;
    /// The coin group has been paid, so its coins fly to the car.
    bool isGo = false;
    /// The car's skill, as fractions.
    float CarPropertyScoreUp = 0;
    float CarPropertyCoinUp = 0;

    // The chart.

    int Item1101AllCount = 0;
    int TempGoldNumber = 0;
    float FirstGoldTime = 0;  ///< Milliseconds; 0 once paid.
    std::vector<std::string> trophyTimeArray;
    /// The last row that was judged.
    int loadedIndex = -1;
    int currentColor = -1;
    /// The code of the last item applied in this frame; empty for none.
    std::string ColliderName;
    /// A small jump may start.
    bool isSmallJump = true;
    /// Flights begun.
    int jumpNumber = 0;

    // Steering and its feel.

    float MoveRate = 3.5f;
    float maxBoundary = 0.65f;
    CarType cartype = CarType::normal;
    float rotateSpeed = 10;
    float followSpeed = 10;
    float backRotationSpeed = 0.5f;
    float ShakeRoateSpeed = 0;
    float MaxCarHeadRotate = 40;
    float MaxTiltBoundary = 20;
    float DriftTime = 0;
    // Only the tuning panel shows these; the car has its own.
    float DurTime = 0;
    int ShakeNum = 4;
    float RecessionRange = 0.8f;

    // Flights.

    float jumpHeight = 3;
    float TotalAngle = 5;  ///< How far the camera swings at take-off.
    float CameraDurTimeRate = 1;
    float landingY = 0;
    float landingDurTime = 0.1f;
    int landingNumber = 0;
    float landingRecessionRange = 0.5f;

    /// Puts that car's model under the player, in its chosen colour. Without such a model the present one stays.
    bool ReplaceCar(const CarData& record);
    void SetCarProperty(const CarData& record);

    void StopGame();
    void ContinueGame();
    /// Opens the result.
    void CompleteGame();
    void CalcFreshFinalyScore();
    bool IsFlying() const { return flight_.IsRunning(); }

    /// The judge: applies all that has come due on the clock.
    void colliderByTime();
    /// The moment of the song that the rows are judged by: the heard song moved by the player's timing offset.
    float JudgedMilliseconds() const;
    /// A note's score grows with the combo.
    void AddScore(int add, bool note);
    void Combe();
    void Miss();
    int CurrentFeverNum() const { return currentFeverNum_; }
    void SetCurrentFeverNum(int value);
    void StartFever();
    void OverFever();
    /// A pooled burst at the car.
    void SpawnBurst(const Ref<ParticleSystem>& burst) const;

    /// Rolls the body to and fro, each swing `recessionrange` of the one before, `num` more times.
    void ShakeFunc(Vec3 power, float time, int num, float recessionrange);
    void ShakeFunc(float rotateZ);
    /// The same for a bounce.
    void FluctuateFunc(float y, float time, int num, float recessionrange);
    void ResetCarRotation();
    void carMoveRotation();
    void Drift(bool isRight);
    void CancelDrift();
    /// Moves the camera rig to one of the presets.
    void TransformCamera(int index);

    void SmalllJump(float duration);
    static void SmallJumpAnimation(const Ref<Animator>& ani, float duration);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    void KeepInStepWithMusic();
    void ReadKeys();

    void ReadPointer();
    void Steer();
    void Lean(float pixels, float x);
    void LevelBody();

    bool HasReached(float songMilliseconds) const;
    void FinishSong();
    void JudgeRow(const NoteData& row);
    void Decide(int code, const NoteData& row);
    void HitObstacle();
    void UseShield();
    void ShowFever(bool on);

    Task jumpIEn();
    void ShowBoost(bool on) const;

    int currentFeverNum_ = 0;
    bool isMiss_ = true;

    bool isMouseDown_ = true;
    std::optional<Vec2> lastMousePosition_;
    Quat targetRotation_ = noRotation;
    float turnTime_ = 0;
    bool isCarShake_ = false;
    bool isMaxBoundary_ = false;
    Tween shakeTween_;
    Coroutine flight_;
    float roadStartTime_ = 0;  // On the run's clock, when the car came onto its present road.
};

}  // namespace hm
