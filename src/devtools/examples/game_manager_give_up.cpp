/*
 * Compares pooled copies with freshly made ones by adding up frame times while one copy appears
 * per frame. Both tests share `Measure` and differ just in `PutOutCopy`. They should run one after
 * the other, since each sum would otherwise include the other's work.
 */
#include "devtools/examples/game_manager_give_up.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "framework/pools/gameobject_pool.h"

namespace hm {
namespace {

// The log texts below spell out this number, so they must change with it. A sum of 10 seconds
// means 20 milliseconds a frame.
constexpr int frameCount = 500;
constexpr int reach = 30;
constexpr float lifeSeconds = 2;

}  // namespace

Task GameManager_GiveUp::Measure(bool pooled) {
    Log::Info("crfeate");
    float seconds = 0;
    for (int frame = 0; frame < frameCount; ++frame) {
        PutOutCopy(pooled);
        seconds += Time::Delta();
        co_await NextFrame{};
    }
    Log::Info("{}{}", pooled ? "使用对象池500帧使用秒数:" : "无对象池500帧使用秒数:", seconds);
}

void GameManager_GiveUp::PutOutCopy(bool pooled) const {
    const Vec3 position{Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)};
    if (pooled) {
        const auto pool = GameobjectPool::me();
        pool->PutObject(pool->GetObject(testObject, position, noRotation), lifeSeconds);
    } else {
        Destroy(Instantiate(testObject, position, noRotation), lifeSeconds);
    }
}

}  // namespace hm
