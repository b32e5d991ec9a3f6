#include "gameplay/items/note_item.h"

#include "engine/core/time.h"
#include "framework/pools/gameobject_pool.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/run_rules.h"

namespace hm {
namespace {

constexpr float lifeSeconds = 10;

}  // namespace

Task NoteItem::AutoRecycle() {
    // An item does not age while the run stands still, or a few pauses would take the coming notes off the road.
    for (float age = 0; age < lifeSeconds;) {
        co_await NextFrame{};
        if (!PlayerController::Instance() || GameManager::Instance()->IsPlaying) age += Time::Delta();
    }
    Recycle();
}

void NoteItem::LateUpdate() {
    const auto player = PlayerController::Instance();
    if (!player || Object().Name() != player->ColliderName) return;
    if (startTime <= (player->timer - leadInSeconds + player->changeTime) * 1000) Recycle();
}

void NoteItem::Recycle() {
    jumpDuration = startTime = 0;
    Object().Child(0)->SetLocalPosition(Vec3(0));
    GameobjectPool::me()->RecycleObject(Object());
}

}  // namespace hm
