/*
 * Tests layer names, masks and the matrix that decides which layers collide. The first tests look
 * things up without stepping; the later ones send a ball at a wall or rest it on a floor and see
 * whether it is held. Changes to a layer or to the matrix must also reach colliders that are
 * already touching.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"

namespace PhysicsTest {
namespace {

class Layers : public PhysicsScene {};

TEST_F(Layers, GameLayerNamesMapToIndicesAndBack) {
    for (const char* name : {"Default", "GameplayCore", "GameplayBricks", "GameplayBats", "GameplayBosses",
                             "GameplayBosses(Fragments collidable)", "GameplayBg"}) {
        // The lookup is checked by a round trip and not against fixed numbers, so the layers may
        // be renumbered without touching this test.
        int layer = LayerMask::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(Layers, GetMaskSetsTheNamedBitsAndSkipsUnknownNames) {
    ScopedLogCapture log;
    // The unknown name adds no bit and does not spoil the others; it gives one warning that names
    // it.
    int mask = LayerMask::GetMask({"GameplayCore", "GameplayBats", "Missing"});
    int expected = (1 << LayerMask::NameToLayer("GameplayCore")) | (1 << LayerMask::NameToLayer("GameplayBats"));
    EXPECT_EQ(mask, expected);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_NE(log.Text().find("Missing"), std::string::npos);
}

TEST_F(Layers, ContentCanRenameLayersAndTheMatrixIsSymmetric) {
    PhysicsLayers::Clear();
    EXPECT_EQ(PhysicsLayers::NameToLayer("GameplayCore"), -1);
    EXPECT_TRUE(PhysicsLayers::SetLayerName(20, "Shards"));
    EXPECT_EQ(PhysicsLayers::NameToLayer("Shards"), 20);
    // Indices run from 0 to 31, one for each bit of a mask, so 32 is refused.
    EXPECT_FALSE(PhysicsLayers::SetLayerName(32, "Out"));
    PhysicsLayers::SetCollision(20, 3, false);
    // Set as (20, 3) and read as (3, 20), since a pair has no order. The next line asks the
    // opposite question, so true there means the same as false here.
    EXPECT_FALSE(PhysicsLayers::GetCollision(3, 20));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(20, 3));
    EXPECT_EQ(PhysicsLayers::CollisionMask(20) & (1u << 3), 0u);
}

// One ball against one wall, with at most one ignored pair of layers, and whether the ball should
// be stopped.
struct FilterCase {
    const char* name;
    int ballLayer;
    int wallLayer;
    int ignoreA, ignoreB;  // -1: nothing ignored
    bool collides;
};

class LayerFiltering : public Layers, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(LayerFiltering, IgnoredPairsPassThroughWhicheverWayTheyWereNamed) {
    const FilterCase& c = GetParam();
    if (c.ignoreA >= 0) Physics2D::IgnoreLayerCollision(c.ignoreA, c.ignoreB);
    Wall("wall", {5.0f, 0.0f}, {1.0f, 10.0f})->SetLayer(c.wallLayer);
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f}, 0.5f, {30.0f, 0.0f});
    ball->gameObject()->SetLayer(c.ballLayer);
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    // Enough for 18 units of free flight. The wall's near face is at x = 4.5, so a ball that is
    // held stays below 5 and one that passes is far beyond.
    Steps(30);
    EXPECT_EQ(rec->Count("enter"), c.collides ? 1 : 0);
    EXPECT_EQ(ball->position().x < 5.0f, c.collides);
}

// The cases name the ignored pair in both orders, ignore a pair that does not concern the wall,
// and ignore a layer against itself.
INSTANTIATE_TEST_SUITE_P(Cases, LayerFiltering,
                         ::testing::Values(FilterCase{"none", 8, 9, -1, -1, true},
                                           FilterCase{"ballFirst", 8, 9, 8, 9, false},
                                           FilterCase{"wallFirst", 8, 9, 9, 8, false},
                                           FilterCase{"otherPair", 8, 9, 8, 10, true},
                                           FilterCase{"sameLayer", 9, 9, 9, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layers, ChangingALayerRefiltersContactsBothWays) {
    Physics2D::IgnoreLayerCollision(8, 9);
    Wall("floor", {0.0f, -1.0f}, {40.0f, 2.0f})->SetLayer(9);
    Physics2D::SetGravity({0.0f, -30.0f});
    // The ball is not yet on layer 8, so the ignored pair does not apply and it lands normally.
    Rigidbody2D* ball = Ball("ball", {0.0f, 2.0f}, 1.0f);
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(20);
    EXPECT_NEAR(ball->position().y, 1.0f, 0.05f);
    EXPECT_EQ(rec->Count("enter"), 1);

    // Into an ignored layer: the resting contact ends and the ball falls.
    ball->gameObject()->SetLayer(8);
    Steps(1);
    EXPECT_EQ(rec->Count("exit"), 1);
    // 0.6 s of free fall is about 5.4 units, which takes the ball from y = 1 to well below -2.
    Steps(30);
    EXPECT_LT(ball->position().y, -2.0f);

    // Back out of it: the floor holds the ball again.
    ball->gameObject()->SetLayer(0);
    // The ball is lifted back above the floor and its falling speed cleared, so that it lands
    // afresh and gives the second enter.
    ball->SetPosition({0.0f, 3.0f});
    ball->SetVelocity({0.0f, 0.0f});
    Steps(40);
    EXPECT_EQ(rec->Count("enter"), 2);
    EXPECT_NEAR(ball->position().y, 1.0f, 0.05f);
}

TEST_F(Layers, MatrixChangesApplyToLiveColliders) {
    Wall("floor", {0.0f, -1.0f}, {40.0f, 2.0f})->SetLayer(9);
    Physics2D::SetGravity({0.0f, -30.0f});
    Rigidbody2D* ball = Ball("ball", {0.0f, 2.0f}, 1.0f);
    ball->gameObject()->SetLayer(8);
    Steps(20);
    EXPECT_NEAR(ball->position().y, 1.0f, 0.05f);
    // Changed while the ball rests on the floor, so the existing contact must be filtered again.
    // The pair is named in the reverse order of ball and floor.
    Physics2D::IgnoreLayerCollision(9, 8);
    Steps(30);
    EXPECT_LT(ball->position().y, -2.0f);
}

}  // namespace
}  // namespace PhysicsTest
