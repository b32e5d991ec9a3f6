#pragma once

#include <array>
#include <deque>

#include "framework/singletons/scene_instance.h"
#include "gameplay/road/road_follower.h"

namespace hm {

struct NoteData;

/// Where a lane's centre lies across the road; lanes count 0 to 4 from the left.
constexpr float LaneCentre(int lane) {
    return static_cast<float>(lane) * 0.325f - 0.65f;
}

/// The lanes of a row that hold an item, from left to right, and their item codes.
struct LineAndType {
    std::vector<int> line;
    std::vector<int> type;
};

/// The item spawner: shortly before a chart row is due, it puts the row's items from the pool on the road, where the
/// car will be at that time.
class SpawnNode final : public Component, public SceneInstance<SpawnNode> {
public:
    using Rows = std::vector<NoteData>;

    Ref<RoadFollower> sf;
    /// The index of the last row placed.
    int loadedItem = -1;
    /// The parent of all that is placed; it stands at the origin.
    Ref<SceneObject> noteContent;
    /// Resting heights, by an item code's second digit minus 1.
    std::array<float, 7> spawnItemLocalPosY{0.14f, 0.15f, 0, 0, 0, 0, 0.12f};
    double testNumber = 50;
    /// The level's chart in order of time; null until the level has handed it over.
    std::shared_ptr<const Rows> currentNoteDataArray;
    /// The lane of each cup placed, oldest first, and whether its row is raised.
    std::deque<int> trophyPosQue;
    std::deque<bool> trophyHeightQue;
    /// The song's length in seconds.
    float CompleteTime = 0;

    /// Raised in each frame of an autoplayed run, after the due rows have been placed. The autoplay aid then moves on
    /// to its next row if `IsAutoDriveDue` says so.
    Signal<> onAutoDrive;
    /// Whether the row that the autoplay aid steers to has been judged, or it has none yet (below 0).
    bool IsAutoDriveDue(int index) const;

    /// Places every row that has come due.
    void spawnItem(const Rows& rows);
    /// Places one row; rows must come in order.
    void getItemNoteByTime(const NoteData& row);
    /// Finds the merged road that holds a distance, and returns what is left of the distance on it. `index` is the
    /// number of roads when it lies beyond the last.
    static double selectSpline(double distance, int& index);
    static LineAndType GetItemPositionX(const NoteData& row);
    static bool GetItemPositionY(const NoteData& row);
    /// Places a row's items at a point of a merged road.
    void SpawnBall(double percent, const NoteData& row, int roadIndex);
    /// Places the finish flag there, and takes the previous one away.
    void SpawnBall(double percent, int roadIndex);
    /// Adds to the pools what the chart needs beyond their first stock, so that nothing is made during the run.
    void StockForChart();
    void SpawnPlayBGSoundCollider();
    /// Records the song's length and puts the finish flag at its end. Without chart rows or a follower it only logs
    /// what it lacks: the run then has no end of its own.
    void SpawnOverFlag(float overTime);

    void createItem(const NoteData& row) { getItemNoteByTime(row); }
    static float getSplineTime(const SplineContainer& spline, float speed);
    /// Logs the flight time so far.
    void testFunc() const;
    static Vec3 calcLinePos() { return Vec3(0); }

    // Roadside decoration, put seven seconds ahead of the car.
    Task LoopSpawnMountain();
    Task LoopSpawnCircle();
    void SpawnMountain();
    void SpawnCircle();

    void Awake() override { BecomeInstance(); }
    void Start() override;
    void Update() override;

private:
    Ref<SceneObject> Take(const std::string& name, const Vec3& position, const Quat& rotation) const;
    Ref<SceneObject> TakeAheadOfCar(const std::string& name) const;
    void PlaceOnLane(SceneObject& item, int code, int lane, const NoteData& row);
    void ExtendChain(SceneObject& item);

    bool isContinuous_ = false;
    Ref<SceneObject> lastContinuousGo_;
    Ref<SceneObject> flag_;
    bool isJump_ = false;
    bool firstJump_ = true;
    float spawnOffsetTime_ = 0;  // Milliseconds of the flights that the placed rows have passed.
    std::size_t spawnOffsetIndex_ = 0;
};

}  // namespace hm
