/*
 * Places the chart's items and the finish flag on the merged roads. In each frame of play,
 * `spawnItem` hands the due rows to `getItemNoteByTime`, which turns song time into a distance
 * driven; `Locate` finds the road and percent for it, and `SpawnBall` takes pooled copies and sets
 * them on their lanes. Rows must come in time order, because the row index, the flight time passed
 * and the chain state carry over from row to row. `SpawSpline` has to fill `ToOneList` first, and
 * then calls in here for the music trigger, the flag and the chart's stock.
 */
#include "gameplay/road/spawn_node.h"

#include <numeric>

#include "data/constants/item_const_data.h"
#include "data/songs/note_data.h"
#include "engine/format/number_text.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "framework/log/game_log.h"
#include "framework/pools/gameobject_pool.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/items/note_item.h"
#include "gameplay/player/developer_keys.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/item_code.h"
#include "gameplay/road/spaw_spline.h"
#include "screens/play/hud/gameplay_wnd.h"

namespace hm {
namespace {

constexpr float raisedRowHeight = 0.6f;
constexpr float dropHeight = 0.5f;
constexpr float dropSeconds = 0.3f;
constexpr float coinHeight = 0.1f;
constexpr float smallJumpAhead = 0.3f;
constexpr float decorationAheadSeconds = 7;

/// An item that is not collected stays on the road for ten seconds; the rest is slack for long frames.
constexpr int itemLifeMilliseconds = 10'200;
constexpr std::pair<int, int> firstStock[] = {
    {ItemCode::note, 8}, {ItemCode::obstacle, 10}, {ItemCode::smallJump, 5}, {ItemCode::cup, 1}, {ItemCode::coins, 10}};

/// By template name, the most copies that can be on the road at once.
std::map<std::string, int> PeakDemand(const SpawnNode::Rows& rows) {
    std::map<std::string, std::deque<int>> placedAt;
    std::map<std::string, int> peak;
    const auto count = [&](const std::string& name, int time) {
        std::deque<int>& times = placedAt[name];
        // Added before old times are dropped, so the list never runs empty: the new time is no
        // older than itself. With times 0, 5000, 10200 and 10300, the last one drops the 0 and the
        // peak stays 3.
        times.push_back(time);
        while (std::int64_t{time} - times.front() > itemLifeMilliseconds) times.pop_front();
        peak[name] = std::max(peak[name], static_cast<int>(times.size()));
    };
    for (const NoteData& row : rows) {
        for (const int code : row.Lines()) {
            if (code != 0) count(ToText(code), row.StartTime);
            // One link per item is a little more than needed, since the first of a chain takes
            // none.
            if (ItemCode::IsChained(code)) count("line", row.StartTime);
        }
    }
    return peak;
}

float Timer() {
    return PlayerController::Instance()->timer;
}

const SplineContainer& Road(int index) {
    return *SpawSpline::Instance()->ToOneList.at(index);
}

struct RoadPoint {
    int road = 0;
    double percent = 0;
};

/// The point at a distance along all roads; nothing beyond the last.
std::optional<RoadPoint> Locate(double distance) {
    int road = 0;
    const double rest = SpawnNode::selectSpline(distance, road);
    if (road == std::ssize(SpawSpline::Instance()->ToOneList)) return std::nullopt;
    return RoadPoint{road, Road(road).Travel(0, rest)};
}

/// Empty, with an error line, when the pool has none of that name.
Ref<SceneObject> TemplateNamed(const std::string& name) {
    const auto& templates = GameobjectPool::me()->spawnItemDic;
    const auto found = templates.find(name);
    if (found != templates.end()) return found->second;
    Log::Error("[SpawnNode] No template named {}", name);
    return {};
}

std::string DescribeRow(const NoteData& row) {
    return fmt::format("{{StartTime {}, lanes {}}}", row.StartTime, fmt::join(row.Lines(), " "));
}

}  // namespace

void SpawnNode::Start() {
    for (const auto& [code, count] : firstStock) {
        const Ref<SceneObject> original = TemplateNamed(ToText(code));
        if (!original) continue;
        GameobjectPool::me()->GetObject(original, Vec3(100), noRotation);
        GameobjectPool::me()->Preload(original, count, noteContent);
    }
}

void SpawnNode::StockForChart() {
    if (!currentNoteDataArray) return;
    std::map<std::string, int> missing = PeakDemand(*currentNoteDataArray);
    // `Start` has already stocked these: a peak of 25 notes asks for 17 more, while a peak of 3
    // gives -5 and asks for none.
    for (const auto& [code, count] : firstStock) missing[ToText(code)] -= count;
    for (const auto& [name, original] : GameobjectPool::me()->spawnItemDic) {
        if (missing[name] > 0) GameobjectPool::me()->Preload(original, missing[name], noteContent);
    }
}

void SpawnNode::Update() {
    if (GameManager::Instance()->IsPlaying) {
        if (!currentNoteDataArray) return;
        spawnItem(*currentNoteDataArray);
        if (GameManager::Instance()->isAutoDrive) onAutoDrive.Emit();
    }
    if (DeveloperKeys::On() && Global<Input>().KeyWentDown(Key{'P'})) {
        int index = 0;
        const double rest = selectSpline(testNumber, index);
        Log::Info("{}__{}", ToText(rest), index);
    }
}

// A negative index is due at once, one past the chart never.
bool SpawnNode::IsAutoDriveDue(int index) const {
    if (index < 0) return true;
    return currentNoteDataArray && index < std::ssize(*currentNoteDataArray) &&
           PlayerController::Instance()->JudgedMilliseconds() >
               static_cast<float>((*currentNoteDataArray)[index].StartTime);
}

void SpawnNode::spawnItem(const Rows& rows) {
    const float now = Timer() * 1000;
    // The flag is spent only once the time has come, as `&&` tests that first. `isJump_` then
    // marks the next item that `SpawnBall` handles.
    if (now >= SpawSpline::Instance()->jumpTime && std::exchange(firstJump_, false)) isJump_ = true;
    // Several rows can fall due in one long frame. `now` runs 2000 ms ahead of the song, so a row
    // is placed `SpawnDelayTime` plus 2000 ms before the car is due at it.
    while (loadedItem + 1 < std::ssize(rows) &&
           now + ItemConstData::SpawnDelayTime >= static_cast<float>(rows[loadedItem + 1].StartTime)) {
        getItemNoteByTime(rows[++loadedItem]);
    }
}

void SpawnNode::getItemNoteByTime(const NoteData& row) {
    const auto startTime = static_cast<float>(row.StartTime);
    const SpawSpline& builder = *SpawSpline::Instance();
    const std::vector<float>& jumps = builder.JumpTimeList();
    // A flight covers no road, so the flights begun by the row's time are taken off. With jumps at
    // 30 and 60 seconds and flights of 2 and 3, a row at 70 lies 2 + 70 - 5 = 67 seconds of
    // driving from the start. `spawnOffsetIndex_` is then also the index of the row's own road.
    while (spawnOffsetIndex_ < jumps.size() && startTime >= jumps[spawnOffsetIndex_] * 1000) {
        spawnOffsetTime_ += builder.JumpDuringList()[spawnOffsetIndex_++] * 1000;
        Log::Error("SpawnOffsetTime:{}_____SpawnOffsetIndex:{}", ToText(spawnOffsetTime_), spawnOffsetIndex_);
    }

    const double seconds = leadInSeconds + (startTime - spawnOffsetTime_) / 1000.0;
    if (auto point = Locate(sf->followSpeed * seconds - (row.Line3 == 4 ? 3 : 0))) {
        // A negative timing offset shortens the road, which must not push its last rows across the gap.
        if (const auto own = static_cast<int>(spawnOffsetIndex_); point->road > own) point = RoadPoint{own, 1};
        SpawnBall(point->percent, row, point->road);
    } else {
        GameLog::Debug("路程长度不够咯");
    }
}

double SpawnNode::selectSpline(double distance, int& index) {
    const auto& roads = SpawSpline::Instance()->ToOneList;
    // Roads of 100, 200 and 300 turn 250 into index 1 with 150 left. Exactly 100 stays at the end
    // of road 0, and 700 gives index 3, past the last, with 100 left.
    for (index = 0; index < std::ssize(roads) && distance > roads[index]->Length(); ++index) {
        distance -= roads[index]->Length();
    }
    return distance;
}

LineAndType SpawnNode::GetItemPositionX(const NoteData& row) {
    LineAndType items;
    const auto codes = row.Lines();
    for (int lane = 0; lane < std::ssize(codes); ++lane) {
        if (codes[lane] == 0) continue;
        items.line.push_back(lane);
        items.type.push_back(codes[lane]);
    }
    return items;
}

bool SpawnNode::GetItemPositionY(const NoteData& row) {
    return row.LineY == 1;
}

void SpawnNode::SpawnBall(double percent, const NoteData& row, int roadIndex) {
    const SplineSample sample = Road(roadIndex).Evaluate(percent);
    const LineAndType items = GetItemPositionX(row);
    for (std::size_t i = 0; i < items.line.size(); ++i) {
        const int code = items.type[i];
        // Spent on the first item handled, even if its template is missing. A marked item may be a
        // drift and leaves the chain state alone; any other drift ends the row here, with the
        // lanes before it already placed.
        const bool special = std::exchange(isJump_, false);
        if (!special && ItemCode::IsDrift(code)) return;

        const Ref<SceneObject> item = Take(ToText(code), sample.position, sample.rotation);
        if (!item) continue;
        if (!special) isContinuous_ = ItemCode::IsChained(code);
        // An item outside the chain ends it, so that the next chain is not linked back across the
        // break.
        if (!isContinuous_) lastContinuousGo_ = nullptr;
        if (code == ItemCode::cup) {
            trophyPosQue.push_back(items.line[i]);
            trophyHeightQue.push_back(GetItemPositionY(row));
        }
        PlaceOnLane(*item, code, items.line[i], row);
        if (isContinuous_) ExtendChain(*item);
    }
}

Ref<SceneObject> SpawnNode::Take(const std::string& name, const Vec3& position, const Quat& rotation) const {
    const Ref<SceneObject> original = TemplateNamed(name);
    if (!original) return {};
    const Ref<SceneObject> copy = GameobjectPool::me()->GetObject(original, position, rotation);
    if (copy->Parent() != noteContent) copy->SetParent(noteContent);
    return copy;
}

void SpawnNode::PlaceOnLane(SceneObject& item, int code, int lane, const NoteData& row) {
    // The hundreds digit: 1301 gives 13 and then 3, 2601 gives 6. It must not be 0, as the heights
    // are looked up at one less.
    const int kind = code / 100 % 10;
    const bool raised = GetItemPositionY(row);
    const Ref<SceneObject> body = item.Child(0);

    const float restHeight = spawnItemLocalPosY.at(kind - 1);
    float height = restHeight;
    if (code == ItemCode::note || code == ItemCode::obstacle) height += dropHeight;
    if (code == ItemCode::coins || code == ItemCode::coin) height += coinHeight;
    if (raised) height = body->LocalPosition().y + raisedRowHeight;
    body->SetLocalPosition({LaneCentre(lane), height, code == ItemCode::smallJump ? smallJumpAhead : 0});
    // An obstacle drops in any row, a note only where it is not raised; the others are placed at
    // their final height.
    if (code == ItemCode::obstacle || (code == ItemCode::note && !raised)) {
        Tweens::LocalMoveY(body, restHeight, dropSeconds);
    }

    const Ref<NoteItem> note = item.Get<NoteItem>();
    if (kind == 3) note->jumpDuration = row.During;
    note->startTime = static_cast<float>(row.StartTime);
    body->SetName(ToText(Timer()));
}

void SpawnNode::ExtendChain(SceneObject& item) {
    const Ref<SceneObject> previous = std::exchange(lastContinuousGo_, Ref<SceneObject>(item));
    if (!previous) return;
    // `PlaceOnLane` shifts only the child, so these are points on the road's own line and the
    // links ignore the lanes.
    const Vec3 from = previous->LocalPosition();
    const Vec3 to = item.LocalPosition();
    if (from == to) return;  // Two lanes of one row.
    // The link sits halfway, with its x axis along the stretch between the two; for items 25 apart
    // its x scale is 2.5.
    if (const auto link = Take("line", (from + to) / 2.0f, FromToRotation(worldRight, to - from))) {
        link->SetLocalScale({glm::distance(from, to) / 10, 0.1f, 0.01f});
    }
}

void SpawnNode::SpawnPlayBGSoundCollider() {
    const SplineContainer& road = *SpawSpline::Instance()->allSplines.at(0);
    // `Merge` made the first piece into the whole first road. At speed 10 the trigger stands 20
    // units in, where the car is when the song's clock reads 0.
    const SplineSample sample = road.Evaluate(road.Travel(0, leadInSeconds * sf->followSpeed));
    if (const auto trigger = Take("PlayBGSound", sample.position, sample.rotation)) {
        trigger->Child(0)->SetLocalPosition({0, 0.05f, 0});
    }
}

void SpawnNode::SpawnOverFlag(float overTime) {
    const NoteData* lastRow =
        currentNoteDataArray && !currentNoteDataArray->empty() ? &currentNoteDataArray->back() : nullptr;
    if (!lastRow || !sf) {
        Log::Error(
            "检查报空问题currentNoteDataArray[currentNoteDataArray.Count - 1] "
            "{}SpawSpline.Instance.JumpDuringList{}sf{}",
            lastRow ? DescribeRow(*lastRow) : "null", fmt::join(SpawSpline::Instance()->JumpDuringList(), ","),
            sf ? sf->Object().Name() : "null");
        return;
    }
    CompleteTime = overTime;
    if (const auto board = GameplayWnd::Instance()) board->songTime = overTime;

    const std::vector<float>& flights = SpawSpline::Instance()->JumpDuringList();
    // A song of 100 seconds with flights of 2 and 3 puts the flag after 2 + 100 - 5 = 97 seconds
    // of driving.
    const double seconds = leadInSeconds + overTime - std::accumulate(flights.begin(), flights.end(), 0.0);
    if (const auto point = Locate(sf->followSpeed * seconds)) SpawnBall(point->percent, point->road);
}

void SpawnNode::SpawnBall(double percent, int roadIndex) {
    const SplineSample sample = Road(roadIndex).Evaluate(percent);
    // The old flag goes back first, so that a new build leaves just one standing.
    if (flag_) GameobjectPool::me()->RecycleObject(flag_);
    flag_ = Take("Flag", sample.position, sample.rotation);
}

float SpawnNode::getSplineTime(const SplineContainer& spline, float speed) {
    return static_cast<float>(spline.Length()) / speed;
}

void SpawnNode::testFunc() const {
    const SpawSpline& builder = *SpawSpline::Instance();
    float flown = 0;
    for (std::size_t i = 0; i < builder.JumpTimeList().size(); ++i) {
        if (Timer() > builder.JumpTimeList()[i]) flown += builder.JumpDuringList()[i];
    }
    Log::Info("跳跃持续时间：{}______{}", ToText(flown), ToText(Timer()));
}

// Has no end of its own: the first pair comes after one second, the next ones 1.2 seconds apart.
Task SpawnNode::LoopSpawnMountain() {
    co_await WaitSeconds{1};
    while (true) {
        SpawnMountain();
        co_await WaitSeconds{1.2};
    }
}

Task SpawnNode::LoopSpawnCircle() {
    co_await WaitSeconds{1};
    while (true) {
        SpawnCircle();
        co_await WaitSeconds{10};
    }
}

void SpawnNode::SpawnMountain() {
    // One on each side, its child set 9 to 12 units off the road's line.
    for (const float side : {-1.0f, 1.0f}) {
        if (const auto mountain = TakeAheadOfCar("shan04")) {
            mountain->Child(0)->SetLocalPosition({side * Random::Range(9.0f, 12.0f), 0, 0});
        }
    }
}

void SpawnNode::SpawnCircle() {
    TakeAheadOfCar("Circle");
}

Ref<SceneObject> SpawnNode::TakeAheadOfCar(const std::string& name) const {
    const SplineContainer& road = *sf->spline;
    // At speed 10 this is 70 units ahead, on the present road only: near its end the decorations
    // gather at the end itself.
    const SplineSample sample = road.Evaluate(road.Travel(sf->Percent(), sf->followSpeed * decorationAheadSeconds));
    return Take(name, sample.position, sample.rotation);
}

}  // namespace hm
