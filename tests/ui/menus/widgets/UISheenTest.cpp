// The sheen: its sweep arithmetic, the clamped value, the pooled material
// copy with the base material's properties, the tint-overlay and blend
// keywords, a graphic without a sheen shader keeping its material, the
// second texture coordinates, and the self-running sweep.
#include <gtest/gtest.h>

#include "TextBindingFixture.h"
#include "core/MaterialPool.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIShader.h"
#include "engine/ui/VertexHelper.h"
#include "ui/menus/widgets/Matrix2x3.h"
#include "ui/menus/widgets/SheenShaders.h"
#include "ui/menus/widgets/UISheen.h"

namespace Vitrel::UI::Testing {
namespace {

// Shared set-up for the sheen tests: it registers the sheen shaders, looks one up for Make to hand
// out, and empties the material pool after each test.
class Sheen : public TextBindingFixture {
protected:
    void SetUp() override {
        TextBindingFixture::SetUp();
        // Registration has to come before the lookup, which finds the shader by its name.
        SheenShaders::Register();
        shader = Engine::Shader::Find(SheenShaders::kSheen);
        ASSERT_NE(shader, nullptr);
    }
    void TearDown() override {
        // The pool is static. Copies left in it would upset the idle counts that the next test
        // reads.
        Corvane::Core::MaterialPool::Clear();
        TextBindingFixture::TearDown();
    }
    // A 200 × 100 image whose sheen is off until the test sets it up.
    UISheen* Make(bool withShader = true) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Image", canvas->transform());
        static_cast<Engine::RectTransform*>(object->transform())->SetAnchorsAndOffsets({0, 0}, {0, 0}, {10, 20}, {200, 100}, {0, 0});
        image = object->AddComponent<Engine::UI::Image>();
        // The object is inactive while the sheen is added, so the shader is already in place when
        // the component wakes.
        object->SetActive(false);
        UISheen* sheen = object->AddComponent<UISheen>();
        if (withShader) sheen->m_shaderFX = shader;
        object->SetActive(true);
        return sheen;
    }

    std::shared_ptr<Engine::Shader> shader;
    Engine::UI::Image* image = nullptr;
};

TEST_F(Sheen, TheSweepRunsFromLeftOfTheRectangleToRightOfItPastItsSlant) {
    struct Case {
        float shear;
        Engine::Vector2 size;
        float value;
        float position;
    } cases[] = {
        {-0.5f, {4, 2}, 0.0f, -2.0f}, {-0.5f, {4, 2}, 1.0f, 4.0f}, {-0.5f, {4, 2}, 0.5f, 1.0f},
        {0.5f, {4, 2}, 0.0f, -1.0f},  {0.5f, {4, 2}, 1.0f, 5.0f},  {0.0f, {3, 1}, 1.0f, 3.0f},
    };
    // With a 4 by 2 size and shear -0.5 the path runs from -2 to 4, six units long, so value 0.5
    // lands on -2 + 0.5 * 6 = 1. Shear 0.5 keeps the length and moves the path one unit right,
    // from -1 to 5.
    for (const Case& c : cases) {
        // Shear and value share one number in the trace: -4.5 means shear -0.5 at value 0.5.
        SCOPED_TRACE(c.shear * 10 + c.value);
        EXPECT_FLOAT_EQ(UISheen::SweepPosition(c.value, c.size, c.shear), c.position);
    }
}

TEST_F(Sheen, TheMaterialCopyCarriesTheBaseAndTheBandAndGoesBackToThePool) {
    UISheen* sheen = Make();
    auto base = Engine::Material::Create(Engine::UIShader::shader());
    base->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
    auto drawn = sheen->GetModifiedMaterial(base);
    ASSERT_NE(drawn, base);
    EXPECT_EQ(drawn->shader(), shader);
    EXPECT_EQ(drawn->GetColor("_Color").g, 0.4f) << "the base material's properties are copied";
    // The 200 × 100 image measures 4 by 2 here, one unit to 50 pixels, so the first rows of the
    // sweep table apply to it.
    EXPECT_EQ(sheen->RectSize(), (Engine::Vector2{4, 2}));
    const Engine::Vector4 rect = drawn->GetVector("_SheenRect");
    EXPECT_EQ(rect, (Engine::Vector4{4, 2, -0.5f, 0}));
    // The material holds the swept position, not the value from 0 to 1. A new sheen is at value 0,
    // which is position -2 for this size and shear.
    EXPECT_FLOAT_EQ(drawn->GetFloat("_SheenValue"), -2.0f);
    sheen->SetSheenValue(1.0f);
    // The new value reaches the material that was already handed out, with no further call to
    // GetModifiedMaterial.
    EXPECT_FLOAT_EQ(drawn->GetFloat("_SheenValue"), 4.0f);

    // Asked again, the first copy goes back rather than being lost.
    auto again = sheen->GetModifiedMaterial(base);
    // A count of 0 would also hold if nothing had been released, so it takes the pointer
    // comparison below to show that the same copy was reused.
    EXPECT_EQ(Corvane::Core::MaterialPool::IdleCount(shader), 0u) << "the released copy was taken again";
    EXPECT_EQ(again, drawn);
    // Marking the material dirty makes the sheen give up its copy, which then lies idle in the
    // pool.
    sheen->OnMaterialDirty();
    EXPECT_EQ(sheen->MaterialInUse(), nullptr);
    EXPECT_EQ(Corvane::Core::MaterialPool::IdleCount(shader), 1u);
}

TEST_F(Sheen, TheValueIsClampedAndWithoutAShaderTheGraphicKeepsItsMaterial) {
    UISheen* sheen = Make(false);
    sheen->SetSheenValue(-1.0f);
    EXPECT_EQ(sheen->SheenValue(), 0.0f);
    sheen->SetSheenValue(2.0f);
    EXPECT_EQ(sheen->SheenValue(), 1.0f);
    auto base = Engine::UIShader::defaultMaterial();
    EXPECT_EQ(sheen->GetModifiedMaterial(base), base);
    // The same holds along the image's own path to its rendering material, not just for a direct
    // call.
    EXPECT_EQ(image->materialForRendering(), image->material());

    // It still writes every vertex's place in the rectangle.
    Engine::VertexHelper vh;
    // The image fills the mesh first, because the sheen only adds coordinates to vertices that are
    // already there.
    image->OnPopulateMesh(vh);
    sheen->ModifyMesh(vh);
    Engine::UIVertex v;
    vh.PopulateUIVertex(v, 2);  // the upper-right corner
    EXPECT_FLOAT_EQ(v.uv1.x, 1.0f);
    EXPECT_FLOAT_EQ(v.uv1.y, 1.0f);
    // Vertex 0 is the opposite corner, the lower left, so the two checks pin both ends of the
    // mapping.
    vh.PopulateUIVertex(v, 0);
    EXPECT_FLOAT_EQ(v.uv1.x, 0.0f);
    EXPECT_FLOAT_EQ(v.uv1.y, 0.0f);
    EXPECT_EQ(v.uv1.z, 0.0f);
}

TEST_F(Sheen, TheKeywordsFollowTheBlendModeTheMaskAndTheTintOverlayBase) {
    struct Case {
        bool masked;
        UISheen::BlendMode mode;
        bool tintBase;
        bool maskedOn, additiveOn, overlayOn, tintOn;
    } cases[] = {
        {false, UISheen::BlendMode::SheenAlphaBlend, false, false, false, false, false},
        {false, UISheen::BlendMode::SheenAdditive, false, false, true, false, false},
        {false, UISheen::BlendMode::SheenOverlay, true, false, false, true, true},
        {true, UISheen::BlendMode::SheenAdditive, true, true, false, false, true},
    };
    auto tint = Engine::Material::Create(Engine::Shader::Find(SheenShaders::kTintOverlay));
    auto plain = Engine::Material::Create(Engine::UIShader::shader());
    // SheenAlphaBlend is the mode without a keyword of its own. The tint keyword depends on the
    // base material's shader and not on the mode, as the last two rows show with different modes.
    for (const Case& c : cases) {
        // The trace is the mode's number, plus 10 when the sheen is masked.
        SCOPED_TRACE(static_cast<int>(c.mode) + (c.masked ? 10 : 0));
        UISheen* sheen = Make();
        sheen->m_sheenMasked = c.masked;
        sheen->m_blendMode = c.mode;
        // The mask and mode were changed after the object became active, so the keywords must be
        // worked out when the material is asked for.
        auto m = sheen->GetModifiedMaterial(c.tintBase ? tint : plain);
        EXPECT_EQ(m->IsKeywordEnabled(UISheen::kMaskedKeyword), c.maskedOn);
        EXPECT_EQ(m->IsKeywordEnabled(UISheen::kAdditiveKeyword), c.additiveOn);
        EXPECT_EQ(m->IsKeywordEnabled(UISheen::kOverlayKeyword), c.overlayOn);
        EXPECT_EQ(m->IsKeywordEnabled(UISheen::kTintOverlayKeyword), c.tintOn);
        // The rows share one pool, so a keyword left on in a reused copy could show up later: row
        // two needs additive on and row three needs it off.
        Engine::Object::DestroyImmediate(sheen->gameObject());
    }
}

TEST_F(Sheen, TheSweepRunsOnItsOwnAfterItsDelayAndEndsAtOneWhenDisabled) {
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Image", canvas->transform());
    object->AddComponent<Engine::UI::Image>();
    // Make is not used here because the delay, the duration and the automatic start must also be
    // set before the object becomes active.
    object->SetActive(false);
    UISheen* sheen = object->AddComponent<UISheen>();
    sheen->m_shaderFX = shader;
    sheen->m_autoAnimate = true;
    sheen->m_delay = 0.5f;
    sheen->m_duration = 1.0f;
    object->SetActive(true);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay.
    app->RunFrames(20, 0.02);  // within the delay
    EXPECT_EQ(sheen->SheenValue(), 0.0f);
    // Now 0.8 s have passed, about 0.3 s into a sweep of 1 s, so the value is strictly between its
    // ends.
    app->RunFrames(20, 0.02);  // under way
    EXPECT_GT(sheen->SheenValue(), 0.0f);
    EXPECT_LT(sheen->SheenValue(), 1.0f);
    // Disabling does not freeze the sheen halfway: the value jumps straight to 1.
    sheen->SetEnabled(false);
    EXPECT_EQ(sheen->SheenValue(), 1.0f);
    app->RunFrames(50, 0.02);
    EXPECT_EQ(sheen->SheenValue(), 1.0f) << "the sweep is over";
}

TEST(Matrix2x3Map, ARectangleMapsOntoTheUnitSquare) {
    const Matrix2x3 m(Engine::Rect{10, 20, 200, 100});
    EXPECT_EQ(m * Engine::Vector2(10, 20), (Engine::Vector2{0, 0}));
    EXPECT_EQ(m * Engine::Vector2(210, 120), (Engine::Vector2{1, 1}));
    // The corner is subtracted before dividing by the size: (110 - 10) / 200 = 0.5 and (45 - 20) /
    // 100 = 0.25.
    EXPECT_EQ(m * Engine::Vector2(110, 45), (Engine::Vector2{0.5f, 0.25f}));
}

}  // namespace
}  // namespace Vitrel::UI::Testing
