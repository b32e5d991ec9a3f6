#pragma once

#include <deque>
#include <map>

#include "framework/singletons/scene_instance.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/road_plan.h"

namespace hm {

/// The road builder: before the run it joins road pieces into one merged road for each stretch between the song's
/// jumps, with a gap at every jump.
class SpawSpline final : public Component, public SceneInstance<SpawSpline> {
public:
    using Piece = Ref<SplineContainer>;

    /// Raised with a chart's colour id; the scenery listens.
    Signal<int> onChangeMountain;
    Ref<RoadFollower> follower;
    Ref<RoadFollower> spawnFollower;
    /// Pieces that the follower takes one by one as it reaches each end; empty while it drives on merged roads.
    std::deque<Piece> Splines;
    /// Every piece ever placed, in order.
    std::vector<Piece> allSplines;
    int currentSpline = 0;
    /// The run time, in milliseconds, of the spawner's once-only placement.
    float jumpTime = 53520;
    /// The merged roads, in driving order.
    std::vector<Piece> ToOneList;

    // Templates. Each begins at its origin, and begins and ends level, heading along +x.
    std::vector<Piece> jumpPool;    ///< Drawn at random for a road that ends in a jump.
    std::vector<Piece> normalPool;  ///< Drawn at random for the last road.
    Piece adjustRoad;               ///< Straight, of three points; stretched so that a road ends right at its jump.
    Piece endFlyRoad;               ///< The take-off; its name contains "xx3".
    Piece newLine;                  ///< Closes the last road.

    float SongTime = 100;
    /// A gap is `DurationTime` times `DisX` wide and times `DisY` deep.
    float DurationTime = 2;
    float DisX = 5;
    float DisY = 0.2f;
    Ref<SceneObject> FirstLineClone;
    std::vector<Ref<SceneObject>> FIrstLineChildList;

    /// Builds the whole road of the level's song for the follower's present speed. False, with an error line and
    /// nothing built, when `RoadPlan::Parse` refuses the song's record.
    bool InitSpline();
    void NewInitSpline(RoadPlan plan);
    /// Hides the roads of earlier builds a moment later.
    void ClearTempScList();

    /// In seconds of song time; empty for a song without jumps.
    const std::vector<float>& JumpTimeList() const { return plan_.jumpTimes; }
    /// The flights' durations in seconds.
    const std::vector<float>& JumpDuringList() const { return plan_.flightSeconds; }

    void BeginGame();
    void ChangeMountainAndRoadColor(int color) { onChangeMountain.Emit(color); }
    /// Handles the end of a road for as long as `Splines` has more.
    void AutoGetNextSpline(double startPercent);

    // For trying out pieces by hand.
    float testDistance = 0;
    Piece BestLongRoad;
    void cameraNextSpline() const;
    bool NeedJumpSpline() const { return false; }
    /// Put the follower `testDistance` along its own road, and along `BestLongRoad`.
    void SetDistance();
    void SetPercent();
    void SwitchToSpline(const Piece& from, const Piece& to);
    /// Like `SwitchToSpline`, but leaves a drop after a piece named with "testSpline".
    void ConnectionSpline(const Piece& from, const Piece& to);
    /// Places a copy at the origin and queues it.
    Piece GetEntity(const Piece& piece);
    static Piece GetRandomSpline(const std::map<std::string, Piece>& pieces);
    /// Merges `allSplines` into `BestLongRoad`.
    void toOne();

    void Awake() override { BecomeInstance(); }
    void Start() override;

private:
    std::vector<Piece> ChooseJumpRoad(float seconds);
    std::vector<Piece> ChooseLastRoad(float seconds) const;
    void CreateRoad(const std::vector<Piece>& templates);
    void Join(SplineContainer& from, SplineContainer& to, bool acrossGap);
    void FirstSpline();
    void DelayClearTempScList();

    RoadPlan plan_;
    std::vector<Piece> tempRoadToOneList_;  // The pieces of the road placed last.
    std::vector<Piece> lastTempRoadToOneList_;
    std::vector<Piece> lastToOneList_;
    Piece last_;
    Vec3 lineToDirection_{0};
    bool isSwitchCarSpeed_ = false;  // Any further build is for another speed.
};

}  // namespace hm
