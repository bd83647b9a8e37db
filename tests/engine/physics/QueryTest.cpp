/*
 * Casts rays and overlap shapes into a fixed row of two walls and a ball along the positive x
 * axis, each on its own layer. No test advances the simulation, so the ball stays where it was
 * placed and the queries must find colliders that have never been stepped. Layer masks decide
 * which of the three a query can see, and expected distances follow from their near faces.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsScene.h"

namespace PhysicsTest {
namespace {

class Queries : public PhysicsScene {
protected:
    Queries() {
        // Seen from the origin the faces lie at 10 - 0.5 = 9.5 and 20 - 0.5 = 19.5, and the ball's
        // edge at 30 - 1 = 29.
        Wall("near", {10.0f, 0.0f}, {1.0f, 10.0f})->SetLayer(9);
        Wall("far", {20.0f, 0.0f}, {1.0f, 10.0f})->SetLayer(8);
        target = Ball("target", {30.0f, 0.0f}, 1.0f);
        target->gameObject()->SetLayer(10);
    }
    Rigidbody2D* target = nullptr;
};

struct RayCase {
    const char* name;
    // Bit n selects layer n, and -1 has all bits set.
    int mask;
    const char* hit;  // null: nothing
    float distance;
};

class RaycastMask : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastMask, NearestHitOnTheMaskedLayers) {
    const RayCase& c = GetParam();
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, c.mask);
    if (!c.hit) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // The fraction is the share of the maximum distance covered: 9.5 of 100 gives 0.095.
    EXPECT_NEAR(hit.fraction, c.distance / 100.0f, 1e-5f);
}

// The case names become test names, so they must be unique and consist of letters, digits or
// underscores. In the last case no object is on layer 3, and its distance is never read.
INSTANTIATE_TEST_SUITE_P(Masks, RaycastMask,
                         ::testing::Values(RayCase{"all", -1, "near", 9.5f}, RayCase{"skipNear", 1 << 8, "far", 19.5f},
                                           RayCase{"bodyOnly", 1 << 10, "target", 29.0f},
                                           RayCase{"twoLayers", (1 << 8) | (1 << 10), "far", 19.5f},
                                           RayCase{"noLayer", 1 << 3, nullptr, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, HitReportsTheAttachedBodyAndItsTransform) {
    // The direction has length 2, so a ray need not be given a unit vector.
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 100.0f, 1 << 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody, target);
    EXPECT_EQ(hit.transform, target->transform());
    // A wall has a collider but no body, hence the null rigidbody on a valid hit.
    RaycastHit2D wall = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    EXPECT_EQ(wall.rigidbody, nullptr);
}

TEST_F(Queries, RaysThatCannotBeCastHitNothing) {
    // In order: no direction, no length, a length of 5 that ends before the face at 9.5, and an
    // origin that is not a number. An infinite length, by contrast, is accepted.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f));  // short of the wall
    EXPECT_FALSE(Physics2D::Raycast({std::numeric_limits<float>::quiet_NaN(), 0.0f}, {1.0f, 0.0f}));
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, std::numeric_limits<float>::infinity()));
    // Starting inside the target does not hit the target.
    RaycastHit2D inside = Physics2D::Raycast({30.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, 1 << 10);
    EXPECT_FALSE(inside);
}

TEST_F(Queries, NonAllocListsHitsNearestFirstUpToTheBuffer) {
    RaycastHit2D one[1];
    // Three colliders lie on the ray, but the return value counts the entries written, so a buffer
    // of one yields 1.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, one, 100.0f), 1);
    EXPECT_EQ(one[0].collider->gameObject()->name(), "near");
    RaycastHit2D many[5];
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, many, 100.0f), 3);
    EXPECT_EQ(many[0].collider->gameObject()->name(), "near");
    EXPECT_EQ(many[1].collider->gameObject()->name(), "far");
    EXPECT_EQ(many[2].collider->gameObject()->name(), "target");
}

TEST_F(Queries, OverlapsFindCollidersOnTheMaskedLayers) {
    EXPECT_EQ(Physics2D::OverlapArea({8.0f, -1.0f}, {12.0f, 1.0f})->gameObject()->name(), "near");
    EXPECT_EQ(Physics2D::OverlapArea({8.0f, -1.0f}, {12.0f, 1.0f}, 1 << 8), nullptr);
    // The corners are given as upper left and lower right, unlike the calls above, so their order
    // must not matter.
    EXPECT_EQ(Physics2D::OverlapArea({12.0f, 1.0f}, {25.0f, -1.0f}, 1 << 8)->gameObject()->name(), "far");
    EXPECT_EQ(Physics2D::OverlapArea({0.0f, 0.0f}, {5.0f, 5.0f}), nullptr);
    // The centre is outside the ball, but the circle reaches down to y = 0.5 while the ball's top
    // is at 1.
    EXPECT_EQ(Physics2D::OverlapCircle({30.0f, 2.5f}, 2.0f)->gameObject()->name(), "target");
    // Inside the bounding boxes but clear of the circle's edge.
    EXPECT_EQ(Physics2D::OverlapCircle({31.6f, 1.6f}, 0.5f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({30.0f, 0.0f}, 0.5f, 1 << 9), nullptr);
}

TEST_F(Queries, QueriesSeeALayerChangeAtOnce) {
    // The far wall is on layer 8 too, so a query still using the old layer would return "far"
    // instead. No step runs in between.
    GameObject::Find("near")->SetLayer(8);
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, 1 << 8);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
}

}  // namespace
}  // namespace PhysicsTest
