// The inverse stencil masks' materials: what holes and fills draw with, and
// the holes' shared cache.
#include "MaskScene.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilMaterial.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/masks/InverseStencilMaskFill.h"
#include "ui/framework/masks/InverseStencilMaskHole.h"
#include "ui/framework/masks/InverseStencilMaskMaterial.h"

namespace MaskTest {
namespace {

using Corvane::UI::InverseStencilMaskFill;
using Corvane::UI::InverseStencilMaskHole;
using Corvane::UI::InverseStencilMaskMaterial;

// Stencil reference, operation, comparison, read mask, write mask, colour mask.
struct Stencil {
    // The cases below fill this by position, so the field order must stay. Floats match what
    // GetFloat returns and let small whole numbers compare exactly.
    float id, op, comp, read, write, colours;
};
// Uses EXPECT for each value, so one wrong property still lets the other five be reported, with
// the material's name beside each.
void ExpectStencil(const Engine::Material& m, Stencil s) {
    EXPECT_EQ(m.GetFloat("_Stencil"), s.id) << m.name();
    EXPECT_EQ(m.GetFloat("_StencilOp"), s.op) << m.name();
    EXPECT_EQ(m.GetFloat("_StencilComp"), s.comp) << m.name();
    EXPECT_EQ(m.GetFloat("_StencilReadMask"), s.read) << m.name();
    EXPECT_EQ(m.GetFloat("_StencilWriteMask"), s.write) << m.name();
    EXPECT_EQ(m.GetFloat("_ColorMask"), s.colours) << m.name();
}

class InverseStencilMasks : public MaskScene {
protected:
    // The base call destroys the application, and the holes with it, before the cache is emptied.
    // The cache is static and outlives the fixture, so entries left in it would upset the next
    // test's counts.
    void TearDown() override {
        MaskScene::TearDown();
        InverseStencilMaskMaterial::ClearAll();
    }
    InverseStencilMaskHole* Hole(const std::string& name, Engine::Transform* parent) {
        GameObject* go = MakeRect(name, parent, {0, 0, 50, 50});
        go->AddComponent<Engine::UI::Image>();
        return go->AddComponent<InverseStencilMaskHole>();
    }
    // An ordinary stencil mask, to put what is below it one level deeper.
    Engine::Transform* StencilMask(Engine::Transform* parent) {
        // Without a graphic the mask would have nothing to write into the stencil, so the Image
        // goes on before it.
        GameObject* go = MakeRect("Mask", parent, {0, 0, 300, 300});
        go->AddComponent<Engine::UI::Image>();
        go->AddComponent<Engine::Mask>();
        return go->transform();
    }
};

TEST_F(InverseStencilMasks, TwoHolesShareOneCountedMaterial) {
    auto* a = Hole("A", root());
    auto* b = Hole("B", root());
    Frames();
    // Both holes sit directly under the canvas and need the same stencil state, so the second one
    // finds the first one's entry.
    ASSERT_EQ(InverseStencilMaskMaterial::entries().size(), 1u);
    auto shared = a->maskMaterial();
    EXPECT_EQ(b->maskMaterial(), shared);
    // The count is of holes, not of pointers: the local `shared` also holds the material, yet the
    // count is 2.
    EXPECT_EQ(InverseStencilMaskMaterial::useCount(shared), 2);
    EXPECT_EQ(Drawn(a->graphic()), shared);
    EXPECT_EQ(shared->name(), "Stencil Id:1, Op:2, Comp:8, WriteMask:255, ReadMask:255, ColorMask:15 (Default UI Material)");
    EXPECT_TRUE(Engine::HasFlag(shared->hideFlags(), Engine::HideFlags::HideAndDontSave));
    // The hole writes its bit over its whole graphic, whatever the alpha.
    EXPECT_FALSE(shared->IsKeywordEnabled(Engine::UIShader::kAlphaClipKeyword));
    // Nothing is drawn after the hole's children: the bit stays.
    EXPECT_EQ(a->graphic()->canvasRenderer()->popMaterialCount(), 0);

    // Each disabled hole gives back one use. The entry must survive the first release, since b
    // still draws with it, and go with the second.
    a->SetEnabled(false);
    EXPECT_EQ(InverseStencilMaskMaterial::useCount(shared), 1);
    b->SetEnabled(false);
    EXPECT_TRUE(InverseStencilMaskMaterial::entries().empty());
}

TEST_F(InverseStencilMasks, AHoleWritesItsLevelsBit) {
    struct Case {
        int depth;
        Stencil stencil;
    } cases[] = {
        {0, {1, 2, 8, 255, 255, 15}},
        {1, {3, 2, 3, 1, 3, 15}},
        {2, {7, 2, 3, 3, 7, 15}},
    };
    // At depth d the hole's own bit is 1 << d. It writes that bit together with the ones below it
    // and, under a mask, reads only those below. For depth 2 that gives reference and write mask 4
    // + 3 = 7 and read mask 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        GameObject* top = MakeRect("Top", root(), {0, 0, 300, 300});
        Engine::Transform* parent = top->transform();
        for (int i = 0; i < c.depth; ++i) parent = StencilMask(parent);
        auto* hole = Hole("Hole", parent);
        Frames();
        ASSERT_NE(hole->maskMaterial(), nullptr);
        ExpectStencil(*hole->maskMaterial(), c.stencil);
        // Removes the whole branch at once, so the next depth starts from an empty canvas.
        GameObject::DestroyImmediate(top);
    }
}

TEST_F(InverseStencilMasks, AHoleTooDeepSaysSoAndDrawsWithItsBase) {
    Engine::ScopedLogCapture log;
    Engine::Transform* parent = root();
    // Eight nested masks use up bits 0 to 7. A hole below them would need reference 511, which
    // does not fit an eight-bit stencil.
    for (int i = 0; i < 8; ++i) parent = StencilMask(parent);
    auto* hole = Hole("Hole", parent);
    Frames();
    EXPECT_NE(log.Text().find("Attempting to use a stencil mask with depth > 8"), std::string::npos);
    EXPECT_EQ(hole->maskMaterial(), nullptr);
    EXPECT_EQ(Drawn(hole->graphic()), Engine::UIShader::defaultMaterial());
}

TEST_F(InverseStencilMasks, AFillDrawsWhereItsBitIsClearAndClearsItAfterItsChildren) {
    struct Case {
        const char* name;
        bool maskable;
        bool ownMask;  // an active stencil mask on the fill's object
        bool tested;   // the fill's own drawing tests the stencil
        // Reference 0 with read mask 1 looks at the lowest bit alone and wants it clear. Write
        // mask 0 keeps the fill from changing the stencil while it draws.
        Stencil own;
        Stencil after;
    } cases[] = {
        {"maskable", true, false, true, {0, 0, 3, 1, 0, 14}, {1, 1, 8, 255, 255, 0}},
        {"not maskable", false, false, false, {}, {0, 2, 3, 0, 1, 0}},
        {"with its own mask", true, true, false, {}, {1, 1, 8, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = MakeRect("Fill", root(), {0, 0, 400, 300});
        // Kept inactive while it is put together, so the fill is first enabled with its maskable
        // flag and any mask of its own already in place.
        go->SetActive(false);
        auto* fill = go->AddComponent<InverseStencilMaskFill>();
        fill->SetMaskable(c.maskable);
        if (c.ownMask) go->AddComponent<Engine::Mask>()->SetShowMaskGraphic(true);
        go->SetActive(true);
        Frames();
        auto drawn = Drawn(fill);
        ASSERT_NE(drawn, nullptr);
        // A fill that is not maskable skips the stencil test and keeps the canvas default. With a
        // mask of its own, only the presence of a material is checked.
        if (c.tested) {
            ExpectStencil(*drawn, c.own);
        } else if (!c.ownMask) {
            EXPECT_EQ(drawn, Engine::UIShader::defaultMaterial());
        }
        Engine::CanvasRenderer* cr = fill->canvasRenderer();
        EXPECT_TRUE(cr->hasPopInstruction());
        ASSERT_GE(cr->popMaterialCount(), 1);
        // The stencil mask on the same object may add a pop material of its own, so the exact
        // count and the identity of the first one are checked only without it.
        if (!c.ownMask) {
            ASSERT_EQ(cr->popMaterialCount(), 1);
            ASSERT_EQ(cr->GetPopMaterial(0), fill->unmaskMaterial());
            ExpectStencil(*fill->unmaskMaterial(), c.after);
        }
        // Disabling must take back both the pop instruction and the material, or the renderer
        // would go on clearing a bit for a fill that no longer draws.
        fill->SetEnabled(false);
        EXPECT_FALSE(cr->hasPopInstruction());
        EXPECT_EQ(fill->unmaskMaterial(), nullptr);
        GameObject::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace MaskTest
