/*
 * Checks the ribbon drawn behind moving balls and bats, from its sample ring to the finished mesh.
 * A Trail owns a Sampler, which keeps recent positions between a start and an end index. The mesh
 * is built from those positions, and its vertex alpha decides which parts show. Some tests drive a
 * bare Sampler, while others spawn an entity, step the physics and read the sampler or mesh
 * afterwards. The wall test also paints the mesh into a PNG for viewing, and the last group checks
 * which player's texture reaches the material.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EntityTestWorld.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "gameplay/entities/Sampler.h"
#include "gameplay/entities/Trail.h"

namespace EntityTest {
namespace {

// One trail length and the sizes it must lead to. In each case there are two vertices for every
// sample and two more, and six indices for every sample: 26 samples give 54 vertices and 156
// indices.
struct SegmentCase {
    float trailLength;
    int maxSamples;
    int ringSize;
    int vertices;
    int indices;
};

class TrailSegments : public EntityWorld, public ::testing::WithParamInterface<SegmentCase> {};

// The segment count rounds halves to even; the ring is the next power of two.
TEST_P(TrailSegments, SizesFollowTheLength) {
    const SegmentCase c = GetParam();
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    Engine::GameObject* holder = Engine::GameObject::Create("Trail", target->transform());
    // The holder is inactive while the Trail is added, so its setup waits until the mesh filter
    // and length are assigned. Activating it below then builds the ring and mesh from those
    // values.
    holder->SetActive(false);
    auto* trail = holder->AddComponent<Trail>();
    trail->_meshFilter = holder->AddComponent<Engine::MeshFilter>();
    trail->_trailLength = c.trailLength;
    holder->SetActive(true);
    ASSERT_NE(trail->GetSampler(), nullptr);
    EXPECT_EQ(trail->GetSampler()->MaxSamples(), c.maxSamples);
    EXPECT_EQ(static_cast<int>(trail->GetSampler()->Samples().size()), c.ringSize);
    // With a power-of-two ring, masking by size - 1 wraps an ever-growing index: in a ring of 32,
    // index 33 lands in slot 33 & 31 = 1.
    EXPECT_EQ(trail->GetSampler()->ModMask(), c.ringSize - 1);
    EXPECT_EQ(trail->GetMesh()->vertexCount(), c.vertices);
    const auto& indices = trail->GetMesh()->GetIndices(0);
    ASSERT_EQ(static_cast<int>(indices.size()), c.indices);
    // The highest index must be the last vertex, which shows that the triangles stay within the
    // vertex list and reach its end.
    EXPECT_EQ(*std::max_element(indices.begin(), indices.end()), c.vertices - 1);
    // The first quad: (0, 2, 1) and (2, 3, 1).
    EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 6), (std::vector<uint16_t>{0, 2, 1, 2, 3, 1}));
    // The filter must share the very mesh the trail updates, since a copy would not follow later
    // changes.
    EXPECT_EQ(trail->GetMesh(), trail->_meshFilter->sharedMesh());
    // Moved beside its target, so the mesh is built in world space.
    EXPECT_EQ(holder->transform()->parent(), target->transform()->parent());
}

// 24.5 rounds to 24 segments and 2.5 to 2, and each has one sample more than that. Length 31 needs
// 32 samples, already a power of two, so its ring stays at 32.
INSTANTIATE_TEST_SUITE_P(Trail, TrailSegments,
                         ::testing::Values(SegmentCase{25, 26, 32, 54, 156}, SegmentCase{24.5f, 25, 32, 52, 150},
                                           SegmentCase{2.5f, 3, 4, 8, 18}, SegmentCase{31, 32, 32, 66, 192}));

TEST(Sampler, ABounceAddsTwoSamplesAThousandthApartAlongTheTravel) {
    Sampler sampler(nullptr, 26, 5.0f);
    // One plain sample comes first, so that the bounce has a direction of travel.
    sampler.AddSampleInternal(Vector3(0, 0, 0));
    sampler.AddSample(Vector3(3, 4, 0));
    ASSERT_EQ(sampler.Count(), 3);
    Vector3 corner = sampler.At(sampler.EndIndex() - 2).Value;
    Vector3 after = sampler.At(sampler.EndIndex() - 1).Value;
    // The travel from (0, 0) to (3, 4) has length 5 and direction (0.6, 0.8), so the second sample
    // lies 0.0006 and 0.0008 further on.
    EXPECT_EQ(corner, Vector3(3, 4, 0));
    EXPECT_NEAR((after - corner).magnitude(), 0.001f, 1e-6f);
    // Dividing by 0.001 magnifies the rounding error of coordinates near 4 a thousandfold, hence
    // the wider tolerance here.
    EXPECT_NEAR((after - corner).x / 0.001f, 0.6f, 1e-3f);
    EXPECT_NEAR((after - corner).y / 0.001f, 0.8f, 1e-3f);
    // A bounce where the newest sample already is: both at the same place.
    sampler.AddSample(after);
    // There is no travel to take a direction from in this case. The exact comparison would fail on
    // NaN, so a zero-length step has to be handled without dividing by its length.
    EXPECT_EQ(sampler.At(sampler.EndIndex() - 1).Value, after);
}

TEST(Sampler, AFullRingDropsTheOldest) {
    Sampler sampler(nullptr, 3, 5.0f);
    // Five samples go into room for three, so 0 and 1 are dropped and 2, 3 and 4 remain. The end
    // index is one past the newest sample, which is why it is read at end - 1.
    for (int i = 0; i < 5; ++i) sampler.AddSampleInternal(Vector3(static_cast<float>(i), 0, 0));
    EXPECT_EQ(sampler.Count(), 3);
    EXPECT_EQ(sampler.At(sampler.StartIndex()).Value.x, 2.0f);
    EXPECT_EQ(sampler.At(sampler.EndIndex() - 1).Value.x, 4.0f);
}

// 0.7 units per physics step: the bat trail's fixed speed makes it add a
// sample on the first step that takes it 3 units from the second-newest
// one; otherwise the newest sample follows the bat.
TEST_F(EntityWorld, ABatTrailAddsASampleEveryThreeUnitsFromTheSecondNewest) {
    auto bat = Make("TrailBall", Vector3(0, 0, 0));
    Trail* trail = bat->gameEntityMono()->GetTrail();
    ASSERT_NE(trail, nullptr);
    // The entity is a ball, so this flag is what puts its trail under the bat's sampling rule.
    trail->_isBatTrail = true;
    const Sampler& s = *trail->GetSampler();
    int adds = 0;
    for (int i = 0; i < 30; ++i) {
        // The velocity is set again before each step, so nothing that slows the body can alter the
        // 0.7 units per step.
        bat->Rigidbody2D()->SetVelocity({35, 0});
        const int endBefore = s.EndIndex();
        Steps(1);
        if (i < 8) continue;  // past the first samples, taken as the trail starts
        SCOPED_TRACE(i);
        const int end = s.EndIndex();
        if (end > endBefore) {
            ++adds;
            // Right after an addition the newest sample is at end - 1 and the former second-newest
            // has moved to end - 3, so this is the distance that triggered it.
            const float reached = s.At(end - 1).Value.x - s.At(end - 3).Value.x;
            EXPECT_GE(reached, 3.0f);
            // The distance is checked once per step, so it can overshoot 3 by less than one step
            // of 0.7: 2.8 is still short and 3.5 is enough.
            EXPECT_LT(reached, 3.7f);
        } else {
            EXPECT_LT(s.At(end - 1).Value.x - s.At(end - 2).Value.x, 3.0f);
            EXPECT_NEAR(s.At(end - 1).Value.x, bat->WorldPosition().x, 1e-4f);
        }
    }
    // Guards against a run in which the adding branch is hardly taken and its checks prove little.
    // 22 of the 30 steps are counted.
    EXPECT_GE(adds, 5);
}

TEST_F(EntityWorld, ABallAtRestDrawsNoSegments) {
    auto ball = Make("TrailBall", Vector3(5, 5, 0));
    Steps(10);
    const auto& mesh = *ball->gameEntityMono()->GetTrail()->GetMesh();
    // The mesh keeps its vertices even when there is nothing to show. They must be fully
    // transparent and gathered at the ball, so no stray triangle stretches to another place.
    for (const Engine::Color& c : mesh.colors()) EXPECT_EQ(c.a, 0.0f);
    for (const Vector3& v : mesh.vertices()) EXPECT_EQ(v, Vector3(5, 5, 0));
}

// The ribbon's triangles filled on the CPU with their vertex colours
// (alpha clamped to [0, 1]) over a dark field, with the wall in grey and
// the ball as a disc.
Engine::Image DrawRibbon(const Engine::Mesh& mesh, Vector3 ball, float wallLeft, float x0, float y0, float scale, int w,
                         int h) {
    Engine::Image image(w, h, Engine::Rgba8{16, 18, 32, 255});
    // Maps world to pixels, with (x0, y0) at the bottom left and y flipped because image rows run
    // downwards. With x0 = -30 and a scale of 12, the wall face at x 8 falls on column (8 + 30) *
    // 12 = 456.
    auto toPixel = [&](Vector3 p) { return Vector2((p.x - x0) * scale, static_cast<float>(h) - (p.y - y0) * scale); };
    for (int y = 0; y < h; ++y)
        for (int x = static_cast<int>((wallLeft - x0) * scale); x < w; ++x) image.SetPixel(x, y, {90, 90, 100, 255});
    const auto& indices = mesh.GetIndices(0);
    const auto& vertices = mesh.vertices();
    const auto& colors = mesh.colors();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vector2 p[3];
        float a[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = toPixel(vertices[indices[t + static_cast<size_t>(k)]]);
            a[k] = std::clamp(colors[indices[t + static_cast<size_t>(k)]].a, 0.0f, 1.0f);
        }
        // Twice the triangle's signed area; the sign depends on the winding. Dividing the weights
        // by it makes them positive inside for either winding, so both are filled.
        float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        // Collapsed triangles, such as those of unused segments, have no area to divide by.
        if (std::fabs(area) < 1e-6f) continue;
        // The bounding box is cut to the image, so triangles partly outside never address a pixel
        // beyond its edges.
        int minX = std::max(0, static_cast<int>(std::min({p[0].x, p[1].x, p[2].x})));
        int maxX = std::min(w - 1, static_cast<int>(std::max({p[0].x, p[1].x, p[2].x})));
        int minY = std::max(0, static_cast<int>(std::min({p[0].y, p[1].y, p[2].y})));
        int maxY = std::min(h - 1, static_cast<int>(std::max({p[0].y, p[1].y, p[2].y})));
        for (int y = minY; y <= maxY; ++y) {
            for (int x = minX; x <= maxX; ++x) {
                // Coverage is sampled at the pixel's centre, half a pixel in from its corner.
                float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // These are the shares of the first two corners at this point. The three shares
                // add up to 1, so the last follows from the others, and a negative one means the
                // point is outside.
                float w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
                float w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
                float w2 = 1.0f - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                // The shares are not negative and sum to 1, so the blended alpha stays within 0 to
                // 1 like the corners, and the mixed colour fits a byte.
                float alpha = w0 * a[0] + w1 * a[1] + w2 * a[2];
                // The background is read back from the image, so where triangles overlap the later
                // one blends over the earlier.
                Engine::Rgba8 bg = image.GetPixel(x, y);
                auto mix = [alpha](uint8_t from, float to) {
                    return static_cast<uint8_t>(static_cast<float>(from) * (1 - alpha) + to * alpha);
                };
                image.SetPixel(x, y, {mix(bg.r, 255), mix(bg.g, 200), mix(bg.b, 80), 255});
            }
        }
    }
    // Drawn last so that the ball covers the ribbon. The radius of 6 pixels is half a world unit
    // at the caller's scale of 12.
    Vector2 c = toPixel(ball);
    for (int y = -6; y <= 6; ++y)
        for (int x = -6; x <= 6; ++x)
            if (x * x + y * y <= 36) image.SetPixel(static_cast<int>(c.x) + x, static_cast<int>(c.y) + y, {240, 240, 255, 255});
    return image;
}

TEST_F(EntityWorld, ABallsRibbonCurvesOffAWall) {
    Engine::Physics2D::SetGravity({0.0f, -60.0f});
    auto ball = Make("TrailBall", Vector3(-20, -10, 0));
    auto wall = Make("Brick", Vector3(9, 0, 0), Vector3(0, 0, 90));  // a 2-unit-thick upright slab, face at x = 8
    ball->Rigidbody2D()->SetSharedMaterial(Engine::PhysicsMaterial2D::Create("bouncy", 0.0f, 1.0f));
    ball->Rigidbody2D()->SetGravityScale(1.0f);
    Trail* trail = ball->gameEntityMono()->GetTrail();
    // The ball's own rule marks a bounce with a sharp corner.
    int bounces = 0;
    ball->Collided.Add([&](const CollisionInfo&) {
        ++bounces;
        // This leaves the pair of nearly coincident samples checked in the bounce test above,
        // which keeps the corner sharp.
        trail->GetSampler()->AddSample(ball->WorldPosition());
    });
    ball->Rigidbody2D()->SetVelocity({90, 40});
    // Runs until the ball has bounced and come back past x -2, so the ribbon has a leg on each
    // side of the bounce. The limit of 60 steps ends the loop if the ball misses the wall, and the
    // next assertion then fails.
    for (int i = 0; i < 60 && !(bounces > 0 && ball->WorldPosition().x < -2.0f); ++i) Steps(1);
    ASSERT_EQ(bounces, 1);
    EXPECT_LT(ball->Rigidbody2D()->velocity().x, 0.0f);

    const Engine::Mesh& mesh = *trail->GetMesh();
    // The ribbon reaches the wall: its points lie on both sides of the bounce.
    float maxX = -1e9f;
    int lit = 0;
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
        // The mesh has a fixed size, so only vertices with some alpha belong to the visible
        // ribbon.
        if (mesh.colors()[i].a > 0.0f) {
            ++lit;
            maxX = std::max(maxX, mesh.vertices()[i].x);
        }
    }
    EXPECT_GT(lit, 8);
    // The samples follow the ball's centre, which turns back before the face at 8, so the limit
    // sits two units short of it.
    EXPECT_GT(maxX, 6.0f);
    // 480 pixels at 12 per unit show 40 units each way: x from -30 to 10 and y from -25 to 15,
    // which takes in the wall's face.
    Engine::Image image = DrawRibbon(mesh, ball->WorldPosition(), 8.0f, -30.0f, -25.0f, 12.0f, 480, 480);
    const std::string path = std::string(VITREL_TEST_OUTPUT_DIR) + "/trail_ribbon.png";
    // A failed write fails the test, so the output directory must exist and be writable.
    ASSERT_TRUE(image.SavePNG(path));
    std::printf("ribbon written to %s\n", path.c_str());
}

}  // namespace
}  // namespace EntityTest

namespace EntityTest {
namespace {

struct CoopCase {
    bool supportsCoop;
    int player;
    int expected;  // 0: Texture0, 1: Texture1, -1: none
};

class TrailCoop : public EntityWorld, public ::testing::WithParamInterface<CoopCase> {};

TEST_P(TrailCoop, ThePlayersTextureReachesTheMaterial) {
    const CoopCase c = GetParam();
    auto ball = Make("TrailBall", Vector3());
    Trail* trail = ball->gameEntityMono()->GetTrail();
    auto material = Engine::Material::Create(Engine::BuiltinShaders::kUnlitColor);
    ASSERT_NE(material, nullptr);
    // The material is in place before the player changes, since the change is what writes the
    // texture into it.
    trail->_meshRenderer->SetSharedMaterial(material);
    trail->_supportsCoop = c.supportsCoop;
    // Two separate textures, compared by pointer below; their contents do not matter.
    trail->_texturePair.Texture0 = Engine::Texture2D::Create(2, 2);
    trail->_texturePair.Texture1 = Engine::Texture2D::Create(2, 2);
    trail->PlayerChange(c.player);
    std::shared_ptr<Engine::Texture> expected = c.expected == 0   ? trail->_texturePair.Texture0
                                                : c.expected == 1 ? trail->_texturePair.Texture1
                                                                  : nullptr;
    EXPECT_EQ(trail->CurrentTexture(), expected);
    // Without co-op support only the trail's own texture is checked, and it must be null although
    // both textures are set. The material is left out of the check.
    if (c.supportsCoop) {
        EXPECT_EQ(trail->_meshRenderer->material()->GetTexture(Trail::TexturePropertyName()), expected);
    }
}

// Player 1 appears with and without co-op support, so only the flag can account for the missing
// texture in the last case. Player -1 stands for no texture even when co-op is supported.
INSTANTIATE_TEST_SUITE_P(Trail, TrailCoop,
                         ::testing::Values(CoopCase{true, 1, 1}, CoopCase{true, 0, 0}, CoopCase{true, -1, -1},
                                           CoopCase{false, 1, -1}));

}  // namespace
}  // namespace EntityTest
