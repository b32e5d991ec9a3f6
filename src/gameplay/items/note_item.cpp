#include "gameplay/items/note_item.h"

#include "framework/pools/gameobject_pool.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/run_rules.h"

namespace hm {

Task NoteItem::AutoRecycle() {
    co_await WaitSeconds{10};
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
