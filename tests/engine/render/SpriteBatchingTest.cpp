// Joining sprites into one draw changes how many draws a frame takes, never
// what it shows: each scene is drawn with every sprite alone and with
// batching, and the two frames must match pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RenderScene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine::Test {
namespace {

std::shared_ptr<Sprite> Ball() {
    static auto s_sprite = Sprite::Create(PlaceholderArt::Circle(), 64.0f / 12.0f);
    return s_sprite;
}

// The rounded rectangle with a border of a quarter of its size; `ppu`
// texture pixels per world unit.
std::shared_ptr<Sprite> Frame9(float ppu) {
    auto tex = PlaceholderArt::RoundedRect();
    const float b = tex->width() / 4.0f;
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                          {0.5f, 0.5f}, ppu, {b, b, b, b});
}

struct Placed {
    Vector3 position;
    float angle = 0;
    Vector3 scale{1, 1, 1};
};

SpriteRenderer* Put(const std::shared_ptr<Sprite>& sprite, Placed at, Color color = {1, 1, 1, 0.7f}) {
    GameObject* go = GameObject::Create("Sprite");
    go->transform()->SetPosition(at.position);
    go->transform()->SetEulerAngles({0, 0, at.angle});
    go->transform()->SetLocalScale(at.scale);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetColor(color);
    return sr;
}

SpriteRenderer* PutNine(SpriteDrawMode mode, Vector2 size, Placed at, Color color, float ppu = 4.0f) {
    SpriteRenderer* sr = Put(Frame9(ppu), at, color);
    sr->SetDrawMode(mode);
    sr->SetSize(size);
    return sr;
}

// Overlapping, translucent sprites placed off the pixel grid, turned,
// scaled unevenly and mirrored.
void ManyBalls() {
    const Color colors[] = {{1, 0.2f, 0.2f, 0.6f}, {0.2f, 1, 0.3f, 0.8f}, {0.3f, 0.4f, 1, 0.5f}, {1, 1, 0.2f, 0.9f}};
    for (int i = 0; i < 12; ++i) {
        const Placed at{{-22.3f + i * 4.1f, -15.7f + (i % 5) * 7.3f, 0}, i * 17.0f, {1.0f + (i % 3) * 0.35f, 1.3f - (i % 4) * 0.2f, 1}};
        SpriteRenderer* sr = Put(Ball(), at, colors[i % 4]);
        sr->SetFlipX(i % 2 == 1);
        sr->SetFlipY(i % 3 == 1);
    }
}

// Many small sprites, turned and scaled by uneven amounts: thousands of
// edges, so a vertex rounded differently from the vertex stage shows.
void Crowd() {
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 400; ++i) {
        const Placed at{{next() * 70 - 35, next() * 70 - 35, 0}, next() * 360, {0.3f + next() * 1.4f, 0.3f + next() * 1.4f, 1}};
        Put(Ball(), at, {next(), next(), next(), 0.3f + next() * 0.7f});
    }
}

void NineAndSimpleShareATexture() {
    PutNine(SpriteDrawMode::Sliced, {30, 12}, {{-8.5f, 14.25f, 0}, 8}, {1, 0.5f, 0.2f, 0.8f});
    PutNine(SpriteDrawMode::Tiled, {37, 21}, {{3.3f, -6.6f, 0}, -11, {1.2f, 0.9f, 1}}, {0.2f, 0.8f, 1, 0.6f});
    SpriteRenderer* flipped = PutNine(SpriteDrawMode::Tiled, {20, 25}, {{-14, -10, 0}}, {0.9f, 0.9f, 0.2f, 0.7f});
    flipped->SetFlipX(true);
    SpriteRenderer* simple = Put(Frame9(4.0f), {{15.5f, 12.5f, 0}, 30}, {1, 1, 1, 0.5f});
    simple->SetFlipY(true);
}

// Sorted: [a c] (order 0), b (order 1, another texture), [d e] (order 2,
// then the later layer), so three draws.
void LayersAndOrders() {
    const int front = SortingLayer::NameToID("BatchingFront");
    Put(Ball(), {{-6, 0, 0}}, {1, 0, 0, 0.7f})->SetSortingOrder(0);
    PutNine(SpriteDrawMode::Sliced, {20, 20}, {{0, 0, 0}}, {0, 1, 0, 0.7f})->SetSortingOrder(1);
    Put(Ball(), {{6, 0, 0}}, {0, 0, 1, 0.7f})->SetSortingOrder(0);
    Put(Ball(), {{0, 6, 0}}, {1, 1, 0, 0.7f})->SetSortingOrder(2);
    SpriteRenderer* e = Put(Ball(), {{0, -6, 0}}, {0, 1, 1, 0.7f});
    e->SetSortingLayerID(front);
    e->SetSortingOrder(-5);
}

std::shared_ptr<Material> SecondSpriteMaterial() {
    static auto s_material = [] {
        auto m = Material::Create(BuiltinShaders::kSprite);
        m->SetColor(Color{0.6f, 0.8f, 1, 0.9f});
        return m;
    }();
    return s_material;
}

// Two materials, alternating then in pairs: 1 1 1 1 2 2.
void InterleavedMaterials() {
    const int which[] = {0, 1, 0, 1, 0, 0, 1, 1};
    for (int i = 0; i < 8; ++i) {
        SpriteRenderer* sr = Put(Ball(), {{-14.0f + i * 4.0f, (i % 2) * 3.0f, 0}});
        if (which[i]) sr->SetSharedMaterial(SecondSpriteMaterial());
    }
}

// A block of the renderer's own, or one for its first material, draws it
// alone; one for a material it does not draw with does not:
// [p] block [p] index-0 [p index-1 p].
void PropertyBlocks() {
    MaterialPropertyBlock tint;
    tint.SetColor("_Color", Color{1, 0.3f, 0.3f, 1});
    for (int i = 0; i < 7; ++i) {
        SpriteRenderer* sr = Put(Ball(), {{-15.0f + i * 5.0f, 0, 0}});
        if (i == 1) sr->SetPropertyBlock(tint);
        if (i == 3) sr->SetPropertyBlock(tint, 0);
        if (i == 5) sr->SetPropertyBlock(tint, 1);
    }
}

std::shared_ptr<Shader> TwoPassShader() {
    static auto s_shader = Shader::Register({"Test/BatchingTwoPass",
                                             {BuiltinShaders::TextureProperty("_MainTex"),
                                              BuiltinShaders::ColorProperty("_Color", {1, 1, 1, 1})},
                                             {},
                                             {},
                                             {{"", BuiltinShaders::TexturedVertex(),
                                               R"(in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color; })",
                                               RenderState::AlphaBlended()},
                                              {"", BuiltinShaders::TexturedVertex(),
                                               R"(in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = vec4(0.2, 0.1, 0.0, 0.0) * texture(_MainTex, v_uv).a; })",
                                               RenderState::Additive()}},
                                             3000,
                                             {}});
    return s_shader;
}

// Colours by where the object is: joined vertices would all read the same.
std::shared_ptr<Shader> ObjectPositionShader() {
    static auto s_shader = Shader::Register({"Test/BatchingObjectPosition",
                                             {BuiltinShaders::TextureProperty("_MainTex")},
                                             {{"DisableBatching", "True"}},
                                             {},
                                             {{"",
                                               R"(out vec2 v_uv;
out vec4 v_tint;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_position, 1.0));
    v_uv = a_uv0.xy;
    vec3 origin = u_ObjectToWorld[3].xyz;
    v_tint = vec4(fract(origin.x / 16.0), fract(origin.y / 16.0), 0.5, 1.0);
})",
                                               R"(in vec2 v_uv;
in vec4 v_tint;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_tint; })",
                                               RenderState::AlphaBlended()}},
                                             3000,
                                             {}});
    return s_shader;
}

// Two of each: the two-pass ones take two draws each, the opted-out ones one.
void ShadersThatCannotJoin() {
    auto twoPass = Material::Create(TwoPassShader());
    auto byPosition = Material::Create(ObjectPositionShader());
    for (int i = 0; i < 4; ++i)
        Put(Ball(), {{-12.0f + i * 7.0f, i * 2.0f - 3, 0}})->SetSharedMaterial(i < 2 ? twoPass : byPosition);
}

// Opaque sprites at several depths are drawn near to far with the depth
// test: the joined vertices keep their depth.
void OpaqueAtDepths() {
    auto opaque = Material::Create(BuiltinShaders::kUnlitTexture);
    for (int i = 0; i < 6; ++i)
        Put(Ball(), {{-10.0f + i * 4.0f, i % 2 * 3.0f, (i * 7 % 6) * 1.5f}, i * 10.0f}, {i / 6.0f, 1 - i / 6.0f, 0.5f, 1})
            ->SetSharedMaterial(opaque);
}

// Two tiled sprites of about 41,600 vertices each and a small one: the run
// goes on in a second buffer, the small one joins it there.
void BeyondOneBuffer() {
    PutNine(SpriteDrawMode::Tiled, {100, 100}, {{0, 0, 0}}, {1, 0.5f, 0.5f, 0.5f}, 32.0f);
    PutNine(SpriteDrawMode::Tiled, {100, 100}, {{0.5f, 0.25f, 0}, 3}, {0.5f, 0.5f, 1, 0.5f}, 32.0f);
    PutNine(SpriteDrawMode::Sliced, {10, 10}, {{0, 0, 0}}, {1, 1, 1, 1}, 32.0f);
}

struct Case {
    const char* name;
    void (*build)();
    int aloneDraws;   // each sprite drawn alone
    int joinedDraws;
};

const Case kCases[] = {
    {"OneMaterialOneTexture", ManyBalls, 12, 1},
    {"Crowd", Crowd, 400, 1},
    {"NineAndSimpleShareATexture", NineAndSimpleShareATexture, 4, 1},
    {"LayersAndOrders", LayersAndOrders, 5, 3},
    {"InterleavedMaterials", InterleavedMaterials, 8, 6},
    {"PropertyBlocks", PropertyBlocks, 7, 5},
    {"ShadersThatCannotJoin", ShadersThatCannotJoin, 6, 6},
    {"OpaqueAtDepths", OpaqueAtDepths, 6, 1},
    {"BeyondOneBuffer", BeyondOneBuffer, 3, 2},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SpriteBatching : public RenderScene, public testing::WithParamInterface<Case> {};

TEST_P(SpriteBatching, FrameIsTheSameWithFewerDraws) {
    const Case& c = GetParam();
    MakeCamera("Camera", Color{0.1f, 0.1f, 0.15f, 1});
    const Image empty = Frame();
    c.build();

    m_system->SetSpriteBatching(false);
    const Image alone = Frame();
    EXPECT_EQ(m_system->lastFrameStats().drawCalls, c.aloneDraws);
    m_system->SetSpriteBatching(true);
    const Image joined = Frame();
    EXPECT_EQ(m_system->lastFrameStats().drawCalls, c.joinedDraws);
    ASSERT_TRUE(joined.SavePNG(std::string(VITREL_TEST_OUTPUT_DIR) + "/sprite-batching-" + c.name + ".png"));

    ASSERT_EQ(alone.width(), joined.width());
    ASSERT_EQ(alone.height(), joined.height());
    int differing = 0, drawn = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            const Rgba8 a = alone.GetPixel(x, y), b = joined.GetPixel(x, y);
            if (!(a == empty.GetPixel(x, y))) ++drawn;
            if (a == b) continue;
            if (differing++ == 0)
                ADD_FAILURE() << "first difference at " << x << ", " << y << ": alone " << int(a.r) << " " << int(a.g)
                              << " " << int(a.b) << ", joined " << int(b.r) << " " << int(b.g) << " " << int(b.b);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 200) << "the scene should cover part of the frame";

    // Drawn again joined, nothing rebuilt: still the same.
    const Image again = Frame();
    ASSERT_EQ(again.byteSize(), joined.byteSize());
    EXPECT_TRUE(std::equal(again.data(), again.data() + again.byteSize(), joined.data()));
}

// Draws another camera from inside its own draw, as a mirror or a live
// preview would.
class CameraInsideDraw final : public Cloneable<CameraInsideDraw, Renderer> {
public:
    CameraInsideDraw() = default;
    CameraInsideDraw(const CameraInsideDraw& other) = default;
    Camera* inner = nullptr;
    Bounds bounds() const override { return Bounds(transform()->position(), {1, 1, 1}); }
    void Render(IRenderDevice& device, const CameraRenderState&) override {
        if (!inner) return;
        // The inner camera leaves its own target bound: go back to ours.
        const GpuHandle target = device.boundRenderTarget();
        inner->Render();
        device.BindRenderTarget(target);
        device.SetViewport(0, 0, 64, 64);  // the scene's frame
    }
};

using SpriteBatchingNested = RenderScene;

TEST_F(SpriteBatchingNested, ACameraDrawnInsideADrawLeavesTheOuterRunsIntact) {
    Camera* outer = MakeCamera();
    outer->SetCullingMask(1 << 0 | 1 << 5);
    Camera* inner = MakeCamera("Inner");
    inner->SetCullingMask(1 << 1);
    inner->SetTargetTexture(RenderTexture::Create(kSize, kSize, 24));

    GameObject* hook = GameObject::Create("Hook");
    hook->SetLayer(5);
    auto* nested = hook->AddComponent<CameraInsideDraw>();
    nested->inner = inner;
    nested->SetSortingOrder(-1);  // drawn before the outer sprites
    const float outerX[] = {-16, 16};
    for (float x : outerX) Put(Ball(), {{x, 10, 0}}, Color::red());
    for (float x : {-16.0f, 16.0f}) {
        SpriteRenderer* seenInside = Put(Ball(), {{x, -10, 0}}, Color::green());
        seenInside->gameObject()->SetLayer(1);
    }

    const Image frame = Frame();
    for (float x : outerX) EXPECT_EQ(At(frame, x, 10), kRed) << x;
    for (float x : outerX) EXPECT_EQ(At(frame, x, -10), kBlack) << x;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SpriteBatching, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Test
