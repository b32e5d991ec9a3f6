/*
 * Builds the road from the song's plan and hands it to the follower. `InitSpline` parses the plan,
 * and `NewInitSpline` takes the roads in driving order: templates are chosen to fit the driving
 * time, then `CreateRoad` copies, joins and merges them into one entry of `ToOneList`. The order
 * matters, because `last_` and `lineToDirection_` carry the end of one road over to the next.
 * `SpawnNode` measures along `ToOneList`, so it is called only after the roads stand. Apart from
 * this, `AutoGetNextSpline` serves a queue of single pieces, which `GetEntity` fills.
 */
#include "gameplay/road/spaw_spline.h"

#include "data/songs/song_level_data.h"
#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/road/data_manager1.h"
#include "gameplay/road/road_pieces.h"
#include "gameplay/road/spawn_node.h"
#include "screens/play/hud/gameplay_wnd.h"

namespace hm {
namespace {

using Piece = SpawSpline::Piece;

/// How much longer than the song needs the last road is, for the run-out after the finish.
constexpr double runOutLength = 100;
/// A piece any shorter would have no direction to hand on to the next.
constexpr float minAdjustLength = 0.01f;
constexpr float retireDelaySeconds = 0.05f;

const Piece& Draw(const std::vector<Piece>& pool) {
    return pool.at(Random::Range(0, static_cast<int>(pool.size())));
}

// Twelve pieces give 120 tiles, or 360 in scenes 2002 and 2003; a DIY level gives 240 in whichever
// scene.
int MeshCopies(const std::vector<Piece>& pieces) {
    const int sceneId = GameManager::Instance()->sceneID;
    int perPiece = sceneId == 2002 || sceneId == 2003 ? 30 : 10;
    if (LevelManager::Instance()->levelType == LevelType::DIY) perPiece = 20;
    return perPiece * static_cast<int>(pieces.size());
}

void Append(std::vector<Piece>& list, const std::vector<Piece>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void SpawSpline::Start() {
    if (Global<SceneManager>().ActiveScene().Name() == "roadTest") return;
    follower->onEndReached.Connect(this, &SpawSpline::AutoGetNextSpline);
}

bool SpawSpline::InitSpline() {
    const SongPtr song = LevelManager::Instance()->playSongData;
    auto plan = song ? RoadPlan::Parse(song->SongTime, song->JumpTime, song->JumpDuring) : std::nullopt;
    if (!plan) {
        Log::Error("[SpawSpline] No road fits the length and the jumps of song {}", song ? song->SongId : 0);
        return false;
    }
    NewInitSpline(std::move(*plan));
    return true;
}

void SpawSpline::NewInitSpline(RoadPlan plan) {
    plan_ = std::move(plan);
    SongTime = plan_.songSeconds;
    // The old roads are set aside before the first `CreateRoad`, which clears the one list and
    // takes an empty `ToOneList` to mean that there is no road to join on to.
    Append(lastTempRoadToOneList_, std::exchange(tempRoadToOneList_, {}));
    Append(lastToOneList_, std::exchange(ToOneList, {}));

    const std::size_t jumps = plan_.jumpTimes.size();
    for (std::size_t road = 0; road <= jumps; ++road) {
        if (road > 0) Log::Error("DurTime:{}", ToText(plan_.flightSeconds[road - 1]));
        const float seconds = plan_.RoadSeconds(road, DataManager::ChangeTime());
        CreateRoad(road < jumps ? ChooseJumpRoad(seconds) : ChooseLastRoad(seconds));
    }

    if (const auto board = GameplayWnd::Instance()) board->songTime = SongTime;
    follower->spline = ToOneList.front();
    SpawnNode::Instance()->SpawnPlayBGSoundCollider();
    SpawnNode::Instance()->SpawnOverFlag(SongTime);
    if (std::exchange(isSwitchCarSpeed_, true)) return;
    FirstSpline();
    SpawnNode::Instance()->StockForChart();
}

// At speed 10, 32 seconds make 320 units. With a take-off of 40 and pieces of 50, five are taken,
// filling 290; a sixth would make 340, so the straight piece is stretched to the remaining 30. The
// first piece drawn that does not fit ends the search.
std::vector<Piece> SpawSpline::ChooseJumpRoad(float seconds) {
    const float length = follower->followSpeed * seconds;
    Log::Error("Time:{}TotalLeng:{}", ToText(seconds), ToText(length));

    std::vector<Piece> pieces;
    double filled = endFlyRoad->Length();
    for (Piece piece = Draw(jumpPool); filled + piece->Length() <= length; piece = Draw(jumpPool)) {
        filled += piece->Length();
        pieces.push_back(piece);
    }

    const auto rest = static_cast<float>(length - filled);
    Log::Error("len:{}____leng:{}", ToText(rest), ToText(static_cast<float>(filled)));
    // This changes the template itself, so the road must be copied by `CreateRoad` before the next
    // one is chosen. The minimum also covers a take-off that is longer than the whole road.
    RoadPieces::Stretch(*adjustRoad, std::max(rest, minAdjustLength));
    pieces.push_back(adjustRoad);
    pieces.push_back(endFlyRoad);
    return pieces;
}

std::vector<Piece> SpawSpline::ChooseLastRoad(float seconds) const {
    std::vector<Piece> pieces;
    double filled = 0;
    // At speed 10 for 40 seconds the target is 400 + 100 = 500: pieces of 60 stop at the ninth,
    // with 540. The loop draws at least one, so there is a piece for `newLine` to replace.
    do {
        filled += pieces.emplace_back(Draw(normalPool))->Length();
    } while (filled < follower->followSpeed * seconds + runOutLength);
    pieces.back() = newLine;
    return pieces;
}

void SpawSpline::CreateRoad(const std::vector<Piece>& templates) {
    tempRoadToOneList_.clear();
    for (const Piece& piece : templates) {
        const Piece current = RoadPieces::Copy(*piece, Object());
        const bool opensRoad = tempRoadToOneList_.empty();
        if (!opensRoad || !ToOneList.empty()) Join(*last_, *current, opensRoad);
        last_ = tempRoadToOneList_.emplace_back(current);
    }
    Append(allSplines, tempRoadToOneList_);
    // Merging comes last, as it reads the points where the joins left them. It rewrites the first
    // piece, which `allSplines` also holds, while `last_` keeps the end that the next road is
    // measured from.
    ToOneList.push_back(RoadPieces::Merge(tempRoadToOneList_, MeshCopies(tempRoadToOneList_)));
}

void SpawSpline::Join(SplineContainer& from, SplineContainer& to, bool acrossGap) {
    const Vec3 end = from.LastPoint().position;
    const Vec3 direction = RoadPieces::EndDirection(from);
    // The road after a gap sets off in the direction in which the latest "xx3" piece ended, which
    // may be `from` itself.
    if (Contains(from.Object().Name(), "xx3")) lineToDirection_ = direction;
    if (acrossGap) {
        // With the defaults the gap is 10 along x and 0.4 down, in world axes; the flight's length
        // in the plan does not enter into it.
        RoadPieces::Place(to, end + Vec3(DisX, -DisY, 0) * DurationTime, lineToDirection_);
    } else {
        RoadPieces::Place(to, end, direction);
    }
}

void SpawSpline::FirstSpline() {
    const int sceneId = GameManager::Instance()->sceneID;
    const char* name = sceneId == 2002 ? "FirstNew" : sceneId == 2003 ? "First_03" : "First";
    const Piece start = RoadPieces::Copy(*DataManager1::Instance()->splineDic.at(name), Object());
    start->Object().SetRotation(noRotation);

    const SplineContainer& road = *ToOneList.front();
    const Quat turn = FromToRotation(RoadPieces::StartDirection(road), RoadPieces::StartDirection(*start));
    start->Object().SetPosition(road.Point(0).position);
    start->Object().SetRotation(turn);
}

void SpawSpline::ClearTempScList() {
    Invoke("DelayClearTempScList", retireDelaySeconds, [this] { DelayClearTempScList(); });
}

void SpawSpline::DelayClearTempScList() {
    Append(lastToOneList_, std::exchange(lastTempRoadToOneList_, {}));
    // Both lists are emptied on the way, so a second call finds nothing. They hold what a later
    // build replaced, never the roads in `ToOneList`.
    for (const Piece& piece : std::exchange(lastToOneList_, {})) piece->Object().SetActive(false);
    if (!FirstLineClone) return;
    for (int i = 0; i + 1 < FirstLineClone->ChildCount(); ++i) FirstLineClone->Child(i)->SetActive(false);
}

void SpawSpline::BeginGame() {
    GameManager::Instance()->IsPlaying = true;
    follower->SetEnabled(true);
}

void SpawSpline::AutoGetNextSpline(double /*startPercent*/) {
    Log::Error("下一条路回调");
    if (currentSpline > 1) allSplines.at(currentSpline - 2)->Object().SetActive(false);
    if (currentSpline + 1 < std::ssize(allSplines)) allSplines[currentSpline + 1]->Object().SetActive(true);

    if (!Splines.empty()) {
        follower->ResetOnlyPercent();
        follower->spline = Splines.front();
        Splines.pop_front();
        if (currentSpline == 0 && spawnFollower) spawnFollower->spline = follower->spline;
        ++currentSpline;
    }
    // Disconnecting once the last piece is taken lets the next end fall to the follower's own
    // `ReachEnd`, unless somebody else listens.
    if (Splines.empty()) follower->onEndReached.Disconnect(this);
}

void SpawSpline::cameraNextSpline() const {
    if (Splines.empty()) Log::Info("相机跟随结束");
}

void SpawSpline::SetDistance() {
    Log::Info("距离：{}", ToText(follower->spline->Length()));
    follower->Tw_OnSetDistance(testDistance);
    follower->SetDistance(testDistance);
}

void SpawSpline::SetPercent() {
    Log::Info("Best:{}", ToText(BestLongRoad->Length()));
    follower->spline = BestLongRoad;
    follower->SetDistance(testDistance);
}

void SpawSpline::SwitchToSpline(const Piece& from, const Piece& to) {
    Join(*from, *to, false);
}

void SpawSpline::ConnectionSpline(const Piece& from, const Piece& to) {
    Join(*from, *to, false);
    if (!Contains(from->Object().Name(), "testSpline")) return;
    // The drop is added to the place that `Join` gave: 3 units on along the end of `from`, and 5
    // down.
    const Vec3 drop = Normalized(RoadPieces::EndDirection(*from)) * 3.0f - worldUp * 5.0f;
    to->Object().SetPosition(to->Object().Position() + drop);
}

Piece SpawSpline::GetEntity(const Piece& piece) {
    if (!piece) {
        Log::Error("目录不存在或目录中没有spline");
        return {};
    }
    const Piece copy = RoadPieces::Copy(*piece, Object());
    copy->Object().SetPosition(Vec3(0));
    // Queued and listed together, so that `AutoGetNextSpline` can take pieces from the one while
    // it shows and hides them by index in the other.
    Splines.push_back(copy);
    return allSplines.emplace_back(copy);
}

Piece SpawSpline::GetRandomSpline(const std::map<std::string, Piece>& pieces) {
    if (pieces.empty()) {
        Log::Error("目录中没有spline");
        return {};
    }
    return std::next(pieces.begin(), Random::Range(0, static_cast<int>(pieces.size())))->second;
}

void SpawSpline::toOne() {
    if (!allSplines.empty()) BestLongRoad = RoadPieces::Merge(allSplines, MeshCopies(allSplines));
}

}  // namespace hm
