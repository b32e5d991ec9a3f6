/*
 * Homes the first child in on the car frame by frame, then puts it back in place and recycles the
 * whole item.
 */
#include "gameplay/items/coin_foloow.h"

#include "engine/core/time.h"
#include "framework/pools/gameobject_pool.h"
#include "gameplay/player/player_controller.h"

namespace hm {

void CoinFoloow::Update() {
    const auto player = PlayerController::Instance();
    if (!player || !player->isGo || !player->car || Object().ChildCount() == 0) return;

    const Ref<SceneObject> coin = Object().Child(0);
    const Vec3 way = player->car->Position() - coin->Position();
    // The cap prevents overshooting: at speed 20 and 0.1 s the step is 2, but with 1.5 left it is
    // 1.5.
    const float step = std::min(coinSpeed * Time::Delta(), glm::length(way));
    coin->SetPosition(coin->Position() + Normalized(way) * step);
    if (glm::length(way) - step >= AdsrobDistance) return;

    coin->SetLocalPosition(Vec3(0));
    GameobjectPool::me()->RecycleObject(Object());
}

}  // namespace hm
