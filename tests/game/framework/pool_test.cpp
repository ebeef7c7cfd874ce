/*
 * Takes copies from one pool, gives them back by hand, through Reset or by letting their delay of
 * 1 run out, and checks which copies come out again and where they sit in the tree.
 */
#include "framework/pools/object_pool.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;

class Pools : public QuietGame {
protected:
    void SetUp() override {
        DefineTemplate("Test/Spark", R"(<AutoKillPooled name="Spark" Delay="1"/>)");
        game.LaunchEmpty();
        pool = ObjectPool::Create({}, "Test/Spark", 5);
    }

    Ref<ObjectPool> pool;
};

TEST_F(Pools, HandsSparesOutInOrderAndOnceEach) {
    const Ref<Object> first = pool->GetObject();
    const Ref<Object> second = pool->GetObject();
    const Ref<Object> destroyed = pool->GetObject();
    // The second copy is returned twice but may be queued only once, and the destroyed one is
    // skipped, so the spares come out as second, first, then a copy that is neither.
    for (const Ref<Object>& object : {destroyed, second, first, second}) ReturnToPool(object);
    EXPECT_FALSE(first->IsActive());
    destroyed->Destroy();
    game.Step();

    EXPECT_EQ(pool->GetObject(), second);
    EXPECT_EQ(pool->GetObject(), first);
    EXPECT_THAT(pool->GetObject(), AllOf(Ne(first), Ne(second)));
    EXPECT_TRUE(first->IsActive());
}

TEST_F(Pools, WarmsUpOneCopyAFrame) {
    ReturnToPool(pool->GetObject());
    const int before = pool->Self().ChildCount();
    // One copy appears within the call itself, and three more follow over later frames.
    pool->Initialize();
    EXPECT_EQ(pool->Self().ChildCount(), before + 1);
    Do("wait 1");
    EXPECT_EQ(pool->Self().ChildCount(), before + 4);
}

TEST_F(Pools, ResetLeavesAloneWhatWasMovedAway) {
    const Ref<Object> stayed = pool->GetObject();
    const Ref<Object> moved = pool->GetObject();
    const Ref<Object> elsewhere = Object::Create("Elsewhere");
    elsewhere->SetPosition(Vec2(3, 4));
    moved->SetParent(elsewhere);
    pool->Reset();
    EXPECT_FALSE(stayed->IsActive());
    EXPECT_TRUE(moved->IsActive());

    // A return by hand brings back even a moved copy, which keeps the position it had under
    // Elsewhere.
    pool->ReturnObject(moved);
    EXPECT_EQ(moved->Parent(), &pool->Self());
    EXPECT_EQ(moved->Position(), Vec3(3, 4, 0));
}

TEST_F(Pools, SelfReturningObjectWaitsAFullDelayEachTime) {
    const Ref<Object> spark = pool->GetObject();
    Do("wait 0.7");
    ReturnToPool(spark);
    // The 0.3 seconds left over from the first use must not shorten the second.
    ASSERT_EQ(pool->GetObject(), spark);
    EXPECT_NEAR(SecondsUntil([&] { return !spark->IsActive(); }), 1, kFewFrames);
}

}  // namespace
}  // namespace orbwright
