/*
 * Tests colliders in a running scene and the polygon splitter on its own. The scene tests drop or
 * slide bodies under a gravity of 30, change a material, radius, scale or owning body part way,
 * and judge the result by where things come to rest. The splitter tests feed outlines to
 * DecomposePolygon and check each piece's size and winding, and the summed area.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"

namespace PhysicsTest {
namespace {

// The constructor sets gravity before a test creates its bodies; a test that wants none switches
// it off itself.
class Colliders : public PhysicsScene {
protected:
    Colliders() { Physics2D::SetGravity({0.0f, -30.0f}); }
};

// Drops a ball from 6 units onto the floor; returns the height it bounces back to.
float BounceHeight(Colliders& scene, Rigidbody2D* ball) {
    (void)scene;
    // Stays at -100 if the ball is never seen moving up, so a ball that fails to bounce also fails
    // a height check.
    float best = -100.0f;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
        Application::Current()->RunFrames(1, kStep);
        // Heights count only from the first upward velocity; otherwise the starting height of 6
        // would pass for a bounce. The fall from 6 to 1 takes about 0.58 s, or 29 of the 120
        // steps.
        if (ball->velocity().y > 0.0f) landed = true;
        if (landed) best = std::max(best, ball->position().y);
    }
    return best;
}

TEST_F(Colliders, ChangingASharedMaterialChangesEveryColliderUsingIt) {
    // The floor is centred at -1 and 2 high, so its top lies at y = 0 and a ball of radius 1 rests
    // at y = 1.
    Wall("floor", {0.0f, -1.0f}, {100.0f, 2.0f});
    auto shared = PhysicsMaterial2D::Create("shared", 0.4f, 0.0f);
    Rigidbody2D* a = Ball("a", {-10.0f, 6.0f}, 1.0f);
    Rigidbody2D* b = Ball("b", {10.0f, 6.0f}, 1.0f);
    Rigidbody2D* own = Ball("own", {0.0f, 6.0f}, 1.0f);
    a->GetComponent<CircleCollider2D>()->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);  // through the body
    own->GetComponent<CircleCollider2D>()->SetSharedMaterial(PhysicsMaterial2D::Create("dead", 0.4f, 0.0f));
    // One step first, so that the change of bounciness has to reach colliders already in the
    // simulation.
    Steps(1);
    shared->SetBounciness(1.0f);
    EXPECT_FLOAT_EQ(a->GetComponent<CircleCollider2D>()->bounciness(), 1.0f);
    EXPECT_FLOAT_EQ(b->GetComponent<CircleCollider2D>()->bounciness(), 1.0f);
    // BounceHeight watches a but steps the whole world, so b and own have lived through the same
    // 120 steps when they are checked next.
    EXPECT_GT(BounceHeight(*this, a), 5.0f);
    EXPECT_GT(b->position().y, 1.5f);  // still bouncing
    EXPECT_NEAR(own->position().y, 1.0f, 0.05f);  // came to rest
}

TEST_F(Colliders, ChangingTheMaterialOfATouchingContactTakesEffect) {
    Wall("floor", {0.0f, -1.0f}, {100.0f, 2.0f});
    Physics2D::SetGravity({0.0f, 0.0f});
    auto mat = PhysicsMaterial2D::Create("slide", 0.0f, 0.0f);
    Rigidbody2D* box = Box("box", {0.0f, 0.5f}, {1.0f, 1.0f});
    box->GetComponent<BoxCollider2D>()->SetSharedMaterial(mat);
    Physics2D::SetGravity({0.0f, -30.0f});
    box->SetVelocity({10.0f, 0.0f});
    Steps(10);
    EXPECT_NEAR(box->velocity().x, 10.0f, 0.1f);  // frictionless
    // The box is already sliding on the floor, so the new friction must reach an existing contact,
    // not just the next one to begin.
    mat->SetFriction(1.0f);
    Steps(50);
    EXPECT_NEAR(box->velocity().x, 0.0f, 0.1f);
}

TEST_F(Colliders, RadiusChangesAtRunTimeWithoutEndingTheContact) {
    Wall("floor", {0.0f, -1.0f}, {40.0f, 2.0f});
    Rigidbody2D* ball = Ball("ball", {0.0f, 1.0f}, 1.0f);
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(20);
    ASSERT_EQ(rec->Count("enter"), 1);
    auto* circle = ball->GetComponent<CircleCollider2D>();
    // Changed while touching. Swapping the old shape for a new one in the plain way would end the
    // contact and begin another, which the counts below would show as an exit and a second enter.
    circle->SetRadius(2.0f);
    circle->SetOffset({0.0f, 0.5f});
    Steps(40);
    EXPECT_EQ(rec->Count("exit"), 0);
    EXPECT_EQ(rec->Count("enter"), 1);
    EXPECT_NEAR(ball->position().y, 1.5f, 0.05f);  // centre 2 above the floor, offset 0.5 up
}

TEST_F(Colliders, CollidersJoinABodyAddedLaterAndLeaveItWhenItGoes) {
    GameObject* go = GameObject::Create("thing");
    go->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    auto* circle = go->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    auto* rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    Steps(10);
    EXPECT_LT(go->transform()->position().y, 10.0f);
    // Destroyed at once rather than at the end of a frame, so the next line can already see the
    // collider without a body.
    Object::DestroyImmediate(rb);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    // Static again: a falling ball lands on it.
    float y = go->transform()->position().y;
    Rigidbody2D* ball = Ball("ball", {0.0f, y + 4.0f}, 0.5f);
    Steps(60);
    EXPECT_NEAR(ball->position().y, y + 1.0f, 0.05f);  // two radii of 0.5
}

TEST_F(Colliders, ScaledObjectsScaleTheirShapes) {
    GameObject* floor = Wall("floor", {0.0f, -1.0f}, {10.0f, 1.0f});
    floor->transform()->SetLocalScale({4.0f, 2.0f, 1.0f});  // 40 x 2, before it is rebuilt
    floor->GetComponent<BoxCollider2D>()->SetSize({10.0f, 1.0f});
    // At x = 15 the ball is beyond the unscaled floor, which ends at x = 5; it can land only if
    // the scale of 4 stretches the floor to x = 20.
    Rigidbody2D* ball = Ball("ball", {15.0f, 4.0f}, 1.0f);
    Steps(60);
    EXPECT_NEAR(ball->position().y, 1.0f, 0.05f);
}

TEST_F(Colliders, ConcavePolygonsAndEdgesCollide) {
    // A U-shaped cup: a ball dropped into it rests on the inner floor at y = 1.
    GameObject* cup = GameObject::Create("cup");
    // The convex hull of these points would fill the cup up to y = 6, so the ball reaches y = 1
    // only if the hollow survives the splitting.
    cup->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-5.0f, -1.0f}, {5.0f, -1.0f}, {5.0f, 6.0f}, {4.0f, 6.0f}, {4.0f, 0.0f}, {-4.0f, 0.0f}, {-4.0f, 6.0f}, {-5.0f, 6.0f}});
    Rigidbody2D* ball = Ball("ball", {0.0f, 4.0f}, 1.0f);
    GameObject* ledge = GameObject::Create("ledge");
    // The other ball drops at x = 25, onto the flat first segment; the second one rises from x =
    // 30.
    ledge->AddComponent<EdgeCollider2D>()->SetPoints({{20.0f, 0.0f}, {30.0f, 0.0f}, {40.0f, 2.0f}});
    Rigidbody2D* other = Ball("other", {25.0f, 4.0f}, 1.0f);
    Steps(60);
    EXPECT_NEAR(ball->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(other->position().y, 1.0f, 0.05f);
}

// One outline with the area its pieces must add up to and an inclusive range for their number.
// Outlines without area expect no pieces at all.
struct DecompositionCase {
    const char* name;
    std::vector<Vector2> outline;
    float area;
    size_t minPieces, maxPieces;
};

class Decomposition : public ::testing::TestWithParam<DecompositionCase> {};

TEST_P(Decomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    const DecompositionCase& c = GetParam();
    auto pieces = PhysicsDetail::DecomposePolygon(c.outline);
    EXPECT_GE(pieces.size(), c.minPieces);
    EXPECT_LE(pieces.size(), c.maxPieces);
    float total = 0.0f;
    for (const auto& p : pieces) {
        ASSERT_GE(p.size(), 3u);
        // Eight is Box2D's usual limit on the vertices of one polygon shape.
        ASSERT_LE(p.size(), 8u);
        for (size_t i = 0; i < p.size(); ++i) {
            Vector2 a = p[i], b = p[(i + 1) % p.size()], d = p[(i + 2) % p.size()];
            // Cross product of the turn at three successive corners, positive for a left turn. For
            // (0,0), (1,0), (1,1) it is 1*1 - 0*1 = 1. The small negative bound lets nearly
            // straight corners pass.
            EXPECT_GE((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), -1e-5f) << "not convex, ccw";
            // Shoelace sum, twice the signed area: the unit square gives 0 + 1 + 1 + 0 = 2. A gap
            // between pieces lowers the total and an overlap raises it.
            total += a.x * b.y - b.x * a.y;
        }
    }
    EXPECT_NEAR(total * 0.5f, c.area, 1e-3f);
}

// Corners run counter-clockwise on the unit circle. The area is n/2 * sin(360/n degrees), so
// twelve corners give 6 * 0.5 = 3.
std::vector<Vector2> RegularPolygon(int n) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({std::cos(a), std::sin(a)});
    }
    return out;
}

// The clockwise square must come out counter-clockwise to pass the winding check. Twelve corners
// exceed one piece of eight, while a cut that repeats two corners leaves 14 for two pieces, hence
// exactly 2.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Decomposition,
    ::testing::Values(DecompositionCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1, 1},
                      DecompositionCase{"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f, 1, 1},
                      DecompositionCase{"lShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, 2, 4},
                      DecompositionCase{"twelveGon", RegularPolygon(12), 3.0f, 2, 2},
                      DecompositionCase{"collinear", {{0, 0}, {1, 0}, {2, 0}}, 0.0f, 0, 0},
                      DecompositionCase{"repeated", {{0, 0}, {0, 0}, {1, 0}}, 0.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PhysicsTest
