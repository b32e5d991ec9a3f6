/*
 * Exercises three pools that hand out copies of one template: one with delayed returns, one that
 * grows on demand and one that goes round a fixed set. The app is declared before the template,
 * which needs its scene manager.
 */
#include <gtest/gtest.h>

#include "framework/pools/gameobject_pool.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/pool_manager.h"
#include "support/test_app.h"

namespace hm {
namespace {

class Pools : public testing::Test {
protected:
    TestApp app;
    Ref<SceneObject> item = Global<SceneManager>().Persistent().CreateTemplate("item");
};

TEST_F(Pools, ACopyReturnedTwiceIsHandedOutOnce) {
    const auto pool = SceneObject::Create("pool")->Add<GameobjectPool>();
    const auto copy = pool->GetObject(item, Vec3(0), noRotation);
    pool->PutObject(copy, 2);
    app.RunSeconds(1.9);
    EXPECT_TRUE(copy->IsActive());
    // The copy goes back by hand at 1.9 seconds, and its delayed return falls due at 2. If both
    // were counted, the two requests below would receive the same object.
    pool->RecycleObject(copy);
    app.RunSeconds(0.2);

    EXPECT_EQ(pool->GetObject(item, Vec3(5), noRotation), copy);
    EXPECT_EQ(copy->Position(), Vec3(5));
    EXPECT_NE(pool->GetObject(item, Vec3(0), noRotation), copy);
}

TEST_F(Pools, TheObjectPoolGrowsOnDemandAndDestroysStrangers) {
    const auto parent = SceneObject::Create("parent");
    parent->SetPosition(Vec3(1));
    EXPECT_EQ(ObjectPool::Spawn(item, parent, Vec3(2))->Position(), Vec3(3));
    EXPECT_EQ(ObjectPool::CountPooled(item), 2);

    for (int i = 0; i < 3; ++i) ObjectPool::Spawn(item);
    ObjectPool::RecycleAll(item);
    // The first spawn left two copies in the pool. Three more use those up and add one, so four
    // exist.
    EXPECT_EQ(ObjectPool::CountPooled(item), 4);

    // The parent did not come from a pool, so it is destroyed instead of being stored.
    ObjectPool::Recycle(parent);
    app.RunFrames();
    EXPECT_FALSE(parent);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 4);
}

TEST_F(Pools, TilesComeRoundAndAreCulledBehindTheCamera) {
    SceneObject::Create("camera")->tag = "MainCamera";
    const auto pool = SceneObject::Create("pool")->Add<PoolManager>();
    pool->CreatePool(item, 2);
    const auto behind = pool->Reuse(item->Id());
    const auto near = pool->Reuse(item->Id());
    behind->SetPosition({0, 0, -25.5f});
    near->SetPosition({0, 0, -24.5f});
    // The limit lies between 24.5 and 25.5 units behind the camera.
    app.RunFrames();
    EXPECT_FALSE(behind->IsActive());
    EXPECT_TRUE(near->IsActive());
    // Neither copy was given back; with two in the pool, the third request comes round to the
    // first.
    EXPECT_EQ(pool->Reuse(item->Id()), behind);
}

}  // namespace
}  // namespace hm
