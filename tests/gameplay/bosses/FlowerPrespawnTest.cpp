// The flower's level builds the head and its first ring during the level's
// transition, once, and puts their layers back when the level is built;
// the story level and the boss-rush round alike.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/HingeJoint2D.h"
#include "engine/runtime/GameObject.h"
#include "tests/gameplay/bosses/FlowerArena.h"

namespace FlowerTest {
namespace {

class FlowerPrespawn : public BossArena {
protected:
    // The layers of a brick's object, its body and its look (the target
    // marker the fight hangs on the head later is no part of the brick).
    std::set<int> LayersOf(const Brick& brick) const {
        Engine::Transform* root = brick.TransformRef();
        std::set<int> layers{root->gameObject()->layer()};
        for (int i = 0; i < 2 && i < root->childCount(); ++i)
            root->GetChild(i)->gameObject()->VisitTree([&](Engine::GameObject* go) { layers.insert(go->layer()); });
        return layers;
    }
};

TEST_F(FlowerPrespawn, TheHeadAndItsRingAreBuiltOnceDuringTheTransitionWithTheirLayersBack) {
    struct Case {
        const char* what;
        bool bossRush;
        int level;
        bool prespawned;
    };
    const Case cases[] = {{"story world 5, level 7", false, 7, true},
                          {"boss rush, round 6", true, 5, true},
                          {"story world 5, level 6", false, 6, false}};
    constexpr int kBossLayer = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = created;
        const int precreatedBefore = LogLinesWith("Precreating");
        if (c.bossRush) Build(resources->Worlds->BossRush(), {.levelIndex = c.level});
        else Build(World(5), {.levelIndex = c.level});
        // Watch the bricks come while the transition plays.
        std::shared_ptr<Brick> earlyHead;
        size_t earlyRing = 0;
        ASSERT_TRUE(RunUntil([&] {
            if (created > before) return true;
            if (!earlyHead) {
                earlyHead = BrickOfType(BrickType::Node_Flower_001);
                earlyRing = BricksOfType(BrickType::Node_Flower_002).size();
            }
            return false;
        }));
        EXPECT_EQ(LogLinesWith("Precreating") - precreatedBefore, c.prespawned ? 1 : 0);
        if (!c.prespawned) {
            EXPECT_EQ(earlyHead, nullptr);
            EndWorld();
            continue;
        }
        ASSERT_NE(earlyHead, nullptr) << "nothing of the flower came before the level";
        EXPECT_EQ(earlyRing, 4u);
        const auto heads = BricksOfType(BrickType::Node_Flower_001);
        const auto ring = BricksOfType(BrickType::Node_Flower_002);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0], earlyHead) << "the level built a second head";
        EXPECT_EQ(ring.size(), 4u);
        EXPECT_EQ(heads[0]->Rigidbody2D()->gameObject()->GetComponents<Engine::HingeJoint2D>().size(), 4u);
        // Back in the level where the data puts it, on its own layer.
        EXPECT_LT(Distance(heads[0]->WorldPosition(), {0, 18, 0}), 0.5f);
        EXPECT_EQ(LayersOf(*heads[0]), std::set<int>{kBossLayer});
        for (const auto& petal : ring) EXPECT_EQ(LayersOf(*petal), std::set<int>{kBossLayer});
        EndWorld();
    }
}

}  // namespace
}  // namespace FlowerTest
