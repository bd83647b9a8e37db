// Which material a soft-masked graphic draws with, and what the mask
// chain writes into it.
#include "../text/StylingFixture.h"
#include "MaskScene.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/masks/SoftMaskShader.h"

namespace MaskTest {
namespace {

// A material of a shader that carries `tag` as its "SoftMaskMaterial" tag (none when empty).
std::shared_ptr<Engine::Material> TaggedMaterial(const std::string& name, const std::string& tag) {
    Engine::ShaderDefinition def;
    def.name = "Test/" + name;
    // An empty tag adds no entry at all, so the shader then has no such tag rather than one with
    // an empty value.
    if (!tag.empty()) def.tags["SoftMaskMaterial"] = tag;
    def.properties = {{"_MainTex", Engine::PropertyKind::Texture, {}, "white"}};
    auto material = Engine::Material::Create(Engine::Shader::Register(std::move(def)));
    material->SetName(name);
    return material;
}

class SoftMaskMaterials : public MaskScene {};

TEST_F(SoftMaskMaterials, FollowTheShaderTag) {
    auto manual = TaggedMaterial("Manual", "Manual");
    auto autoMaterial = Engine::Material::Create(Corvane::UI::SoftMaskShader::Register());
    SoftMask* mask = Mask("Mask", root(), {0, 0, 200, 200});
    auto* byDefault = Masked("Default", mask->transform(), {0, 0, 50, 50});
    auto* byAuto = Masked("Auto", mask->transform(), {0, 0, 50, 50}, autoMaterial);
    auto* byManual = Masked("Manual", mask->transform(), {0, 0, 50, 50}, manual);
    Frames(2);

    // The canvas default has no tag: the config's twin replaces it.
    auto drawn = Drawn(byDefault);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->shader()->name(), Corvane::UI::SoftMaskShader::kName);
    EXPECT_TRUE(drawn->IsKeywordEnabled("SOFTMASK_DEPTH_1"));
    // "Auto" is copied, "Manual" masked through its own material.
    EXPECT_NE(Drawn(byAuto), autoMaterial);
    // The copy differs from the source only as a material instance; the shader stays the same,
    // with no twin looked up.
    EXPECT_EQ(Drawn(byAuto)->shader(), autoMaterial->shader());
    EXPECT_EQ(Drawn(byManual), manual);
    // The mask writes straight into the manual material. The array has its full size, four masks
    // of four floats, even though one mask is in the chain.
    EXPECT_EQ(Floats(*manual, "_SoftMask_Rect").size(), 16u);
    // One entry for each of the three graphics. The manual one counts too, although nothing was
    // copied for it.
    EXPECT_EQ(mask->replacementCount(), 3u);
}

TEST_F(SoftMaskMaterials, AnUnmaskableMaterialDrawsUnmaskedWithOneWarning) {
    Corvane::UI::Testing::CoreLogCapture log;
    auto plain = TaggedMaterial("Plain", "");
    SoftMask* mask = Mask("Mask", root(), {0, 0, 200, 200});
    auto* image = Masked("Plain image", mask->transform(), {0, 0, 50, 50}, plain);
    Frames(2);
    // Makes the graphic resolve its material a second time, which must not log the warning again.
    image->SetMaterialDirty();
    Frames(2);
    EXPECT_EQ(Drawn(image), plain);
    EXPECT_EQ(log.Count("Plain image does not support Soft Masking"), 1);
}

TEST_F(SoftMaskMaterials, AnUnknownTagIsReportedAndTheGraphicKeepsDrawing) {
    Engine::ScopedLogCapture log;
    auto bogus = TaggedMaterial("Bogus", "Sometimes");
    SoftMask* mask = Mask("Mask", root(), {0, 0, 200, 200});
    auto* image = Masked("Image", mask->transform(), {0, 0, 50, 50}, bogus);
    // Added after the faulty image, so it shows that the bad tag does not stop the graphics that
    // follow.
    auto* after = Masked("After", mask->transform(), {0, 0, 50, 50});
    Frames(2);
    EXPECT_NE(log.Text().find("Unknown value for shader tag SoftMaskMaterial: Sometimes"), std::string::npos)
        << log.Text();
    EXPECT_EQ(Drawn(image), bogus);
    // The rest of the frame went on.
    ASSERT_NE(Drawn(after), nullptr);
    EXPECT_EQ(Drawn(after)->shader()->name(), Corvane::UI::SoftMaskShader::kName);
}

TEST_F(SoftMaskMaterials, TheChainRunsOutwardFromTheNearestMask) {
    SoftMask* outer = Mask("Outer", root(), {0, 0, 300, 300});
    // The offset of 10 does not show up in the rects checked below, because each rect is in its
    // mask's own space.
    SoftMask* inner = Mask("Inner", outer->transform(), {10, 10, 100, 100});
    auto* image = Masked("Image", inner->transform(), {0, 0, 50, 50});
    Frames(2);
    auto material = Drawn(image);
    ASSERT_NE(material, nullptr);
    // One depth keyword is on at a time, and its number is the length of the chain.
    EXPECT_TRUE(material->IsKeywordEnabled("SOFTMASK_DEPTH_2"));
    EXPECT_FALSE(material->IsKeywordEnabled("SOFTMASK_DEPTH_1"));
    const std::vector<float> rects = Floats(*material, "_SoftMask_Rect");
    ASSERT_EQ(rects.size(), 16u);
    // Mask i takes floats 4i to 4i + 3, with its x max at 4i + 2.
    EXPECT_FLOAT_EQ(rects[2], 100);  // index 0: the inner mask (x max)
    EXPECT_FLOAT_EQ(rects[6], 300);  // index 1: the outer one

    // With the inner mask off the chain has one link, so the outer mask moves from index 1 to
    // index 0 and its 300 is now read at float 2. The graphic also changes to another material.
    inner->SetEnabled(false);
    Frames(2);
    auto outerMaterial = Drawn(image);
    ASSERT_NE(outerMaterial, nullptr);
    EXPECT_NE(outerMaterial, material);
    EXPECT_TRUE(outerMaterial->IsKeywordEnabled("SOFTMASK_DEPTH_1"));
    EXPECT_FLOAT_EQ(Floats(*outerMaterial, "_SoftMask_Rect")[2], 300);
}

TEST_F(SoftMaskMaterials, BelowFiveMasksTheOutermostIsIgnored) {
    Engine::Transform* parent = root();
    // Each mask is 10 narrower than its parent, so the width tells which mask filled a slot: 300
    // for the outermost down to 260 for the innermost.
    for (int i = 0; i < 5; ++i) parent = Mask("Mask" + std::to_string(i), parent, {0, 0, 300.0f - 10 * i, 300})->transform();
    auto* image = Masked("Image", parent, {0, 0, 50, 50});
    Frames(2);
    auto material = Drawn(image);
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->IsKeywordEnabled("SOFTMASK_DEPTH_4"));
    const std::vector<float> rects = Floats(*material, "_SoftMask_Rect");
    ASSERT_EQ(rects.size(), 16u);
    // Slots 0 to 3 hold 260, 270, 280 and 290. The outermost mask's 300 appears nowhere, as only
    // the four nearest fit.
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(rects[4 * k + 2], 260.0f + 10 * k) << k;
}

TEST_F(SoftMaskMaterials, SimpleOnlyWhileEveryMaskInTheChainIsSimple) {
    auto texture = Engine::Texture2D::Create(64, 64);
    SoftMask* outer = Mask("Outer", root(), {0, 0, 300, 300});
    SoftMask* inner = Mask("Inner", outer->transform(), {0, 0, 200, 200});
    auto* image = Masked("Image", inner->transform(), {0, 0, 50, 50});
    Frames(2);
    EXPECT_TRUE(Drawn(image)->IsKeywordEnabled("SOFTMASK_SIMPLE"));
    // While the whole chain is simple, the tiling data is not sent at all, so the property stays
    // unset.
    EXPECT_TRUE(Floats(*Drawn(image), "_SoftMask_repeat").empty());

    // Both fields are written directly, which tells the mask nothing; the call after them is what
    // makes the next frame send them.
    outer->m_sprite = Engine::Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    outer->m_spriteBorderMode = SoftMask::BorderMode::Sliced;
    outer->OnDidApplyAnimationProperties();  // marks it for a full update
    Frames(1);
    EXPECT_FALSE(Drawn(image)->IsKeywordEnabled("SOFTMASK_SIMPLE"));
    const std::vector<float> modes = Floats(*Drawn(image), "_SoftMask_BorderMode");
    ASSERT_EQ(modes.size(), 4u);
    // One float per mask, nearest first: the inner mask is still simple, the outer one is sliced.
    // A single mask that is not simple turns the keyword off for the whole chain.
    EXPECT_EQ(modes[0], 0);
    EXPECT_EQ(modes[1], 1);
    EXPECT_EQ(Floats(*Drawn(image), "_SoftMask_repeat").size(), 64u * 4u);
}

TEST_F(SoftMaskMaterials, ANewSpriteRecomputesAtOnceButWaitsForAFullUpdate) {
    SoftMask* mask = Mask("Mask", root(), {0, 0, 200, 200});
    auto* image = Masked("Image", mask->transform(), {0, 0, 50, 50});
    Frames(2);
    // The test holds on to this one material, so the later checks also show that the mask rewrites
    // it in place.
    auto material = Drawn(image);
    const auto white = material->GetTexture("_SoftMask0");
    auto texture = Engine::Texture2D::Create(16, 16);
    mask->SetSprite(Engine::Sprite::Create(texture));
    // The setter recomputes the mask's parameters straight away but does not mark it dirty, so the
    // frame below leaves the old texture in the material.
    EXPECT_EQ(mask->parameters().texture, texture);
    EXPECT_FALSE(mask->isDirty());
    Frames(1);
    EXPECT_EQ(material->GetTexture("_SoftMask0"), white);
    mask->OnDidApplyAnimationProperties();
    Frames(1);
    EXPECT_EQ(material->GetTexture("_SoftMask0"), texture);
}

TEST_F(SoftMaskMaterials, AMoveSendsOnlyTheGeometry) {
    SoftMask* mask = Mask("Mask", root(), {0, 0, 200, 200});
    auto* image = Masked("Image", mask->transform(), {0, 0, 50, 50});
    Frames(2);
    // The first move after enabling is a full one.
    Rt(mask->gameObject())->SetAnchoredPosition({5, 0});
    Frames(1);
    auto material = Drawn(image);
    // Serves as a probe: if it reaches the material after the move, more than the geometry was
    // sent.
    mask->m_invertOutsides = true;  // written without its setter: only a full update sends it
    Rt(mask->gameObject())->SetAnchoredPosition({40, 0});
    Frames(1);
    const std::vector<float> matrices = Floats(*material, "_SoftMask_WorldToMask");
    ASSERT_EQ(matrices.size(), 64u);
    // Four matrices of 16 floats, with the translation x of the first at index 12. Going from
    // world to mask space subtracts the mask's position, so a mask at 40 gives -40.
    EXPECT_FLOAT_EQ(matrices[12], -40);  // translation x of mask 0
    // Still the old value after the move; the full update requested next is what carries the flag
    // over.
    EXPECT_EQ(Floats(*material, "_SoftMask_InvertOutsides")[0], 0);
    mask->OnDidApplyAnimationProperties();
    Frames(1);
    EXPECT_EQ(Floats(*material, "_SoftMask_InvertOutsides")[0], 1);
}

TEST_F(SoftMaskMaterials, APlainMaskDrivesTheRectClipOnItsObjectAndAnInvertedOneLeavesIt) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        GameObject* go = MakeRect("Mask", root(), {0, 0, 100, 100});
        // The mask acts on the clip when it is enabled, so the object stays inactive until the
        // inverted flag is set. Otherwise the inverted case would start out as a plain mask.
        go->SetActive(false);
        auto* clip = go->AddComponent<Engine::RectMask2D>();
        clip->SetEnabled(false);
        go->AddComponent<SoftMask>()->m_invertOutsides = inverted;
        go->SetActive(true);
        EXPECT_EQ(clip->enabled(), !inverted);
        // Puts both cases in the same state before the mask goes off. The plain mask then switches
        // the clip off with itself, while the inverted one leaves it on.
        clip->SetEnabled(true);
        go->GetComponent<SoftMask>()->SetEnabled(false);
        EXPECT_EQ(clip->enabled(), inverted);
        GameObject::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace MaskTest
