// Material logic that needs no device.
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/ShaderBinder.h"
#include "engine/runtime/Ref.h"

namespace Engine::Test {
namespace {

// A read takes the material's own value first, then the shader's default, then zero. Asking for an
// unknown name does not create it, but setting one does, even though the shader does not declare
// it.
TEST(Material, UnsetPropertiesReadTheShaderDefaults) {
    auto m = Material::Create(BuiltinShaders::kCanvas);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->HasProperty("_StencilComp"));
    EXPECT_FLOAT_EQ(m->GetFloat("_StencilComp"), 8.0f);
    EXPECT_EQ(m->GetColor("_Color"), Color::white());
    EXPECT_FALSE(m->HasProperty("_Nothing"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Nothing"), 0.0f);
    m->SetFloat("_Nothing", 2);
    EXPECT_TRUE(m->HasProperty("_Nothing"));
    // The value was set as a float; numbers convert between float and int on reading.
    EXPECT_EQ(m->GetInt("_Nothing"), 2);
}

TEST(Material, CopyIsIndependent) {
    auto a = Material::Create(BuiltinShaders::kSprite);
    a->SetColor(Color::red());
    a->EnableKeyword("X");
    // The copy is an object with its own id, and its values and keywords are separate, so the
    // changes to b below must not show in a.
    auto b = Material::Copy(*a);
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_EQ(b->color(), Color::red());
    EXPECT_TRUE(b->IsKeywordEnabled("X"));
    b->SetColor(Color::blue());
    b->DisableKeyword("X");
    EXPECT_EQ(a->color(), Color::red());
    EXPECT_TRUE(a->IsKeywordEnabled("X"));
    // Keywords are replaced, not merged: X is off in b, so it goes off in a too.
    a->CopyPropertiesFromMaterial(*b);
    EXPECT_EQ(a->color(), Color::blue());
    EXPECT_FALSE(a->IsKeywordEnabled("X"));
}

TEST(Material, ValuesOfEveryKindRoundTrip) {
    auto m = Material::Create(BuiltinShaders::kSprite);
    Matrix4x4 mat = Matrix4x4::Translate({1, 2, 3});
    m->SetMatrix("_M", mat);
    m->SetVector("_V", {1, 2, 3, 4});
    m->SetInt("_I", 7);
    m->SetTexture("_T", PlaceholderArt::Circle());
    m->SetTextureOffset("_MainTex", {0.25f, 0.5f});
    m->SetTextureScale("_MainTex", {2, 3});
    const float f[] = {1, 2, 3};
    m->SetFloatArray("_F", f);
    EXPECT_EQ(m->GetMatrix("_M"), mat);
    EXPECT_EQ(m->GetVector("_V"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m->GetInt("_I"), 7);
    // Set as an int, read as a float.
    EXPECT_FLOAT_EQ(m->GetFloat("_I"), 7.0f);
    EXPECT_EQ(m->GetTexture("_T"), PlaceholderArt::Circle());
    // The main texture accessors read the same entry that was set under "_MainTex".
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(m->mainTextureScale(), Vector2(2, 3));
    // Looks at the stored entry itself by property id; its count is the length of the array, 3.
    EXPECT_EQ(m->values().Find(Shader::PropertyToID("_F"))->count(), 3);
    // A value of another kind under the same name replaces the old one.
    m->SetFloat("_V", 5);
    EXPECT_FLOAT_EQ(m->GetFloat("_V"), 5.0f);
    // A name holds one value of one kind, so once the float is in, the vector reads as zero.
    EXPECT_EQ(m->GetVector("_V"), Vector4());
}

TEST(Material, KeywordsOnlyCountWhenTheShaderHasThem) {
    auto shader = Shader::Register({"Test/Keywords", {}, {}, {"A", "B"}, {{"", "", "", {}}}, 2000, {}});
    auto m = Material::Create(shader);
    m->EnableKeyword("B");
    m->EnableKeyword("UNKNOWN");
    m->EnableKeyword("B");
    // Each bit is a place in the shader's keyword list: A is 1, B is 2. UNKNOWN stays in the
    // material's list but adds no bit, and enabling B twice records it once.
    EXPECT_EQ(m->keywordMask(), 2u);
    EXPECT_EQ(m->shaderKeywords(), (std::vector<std::string>{"B", "UNKNOWN"}));
    // Replaces the whole list, so B and UNKNOWN are gone, and the repeated A is kept once.
    m->SetShaderKeywords({"A", "A"});
    EXPECT_EQ(m->keywordMask(), 1u);
    EXPECT_EQ(m->shaderKeywords().size(), 1u);
}

TEST(Material, TagsSearchTheFallbackWhenAsked) {
    // The returned pointer is dropped, since the derived shader refers to its fallback by name;
    // the registry has to keep the base shader.
    Shader::Register({"Test/Base", {}, {{"SoftMaskMaterial", "Auto"}}, {}, {{"", "", "", {}}}, 2000, {}});
    auto derived = Shader::Register({"Test/Derived", {}, {{"Queue", "Overlay"}}, {}, {{"", "", "", {}}}, 2000, "Test/Base"});
    auto m = Material::Create(derived);
    EXPECT_EQ(m->GetTag("Queue", false), "Overlay");
    // The flag decides whether the fallback is searched. Without it, a tag that only the base has
    // reads as empty.
    EXPECT_EQ(m->GetTag("SoftMaskMaterial", false), "");
    EXPECT_EQ(m->GetTag("SoftMaskMaterial", true), "Auto");
    // The last argument is returned when neither shader has the tag.
    EXPECT_EQ(m->GetTag("Missing", true, "none"), "none");
}

TEST(Material, MissingShaderIsReportedAndGivesNoMaterial) {
    // An unknown shader name gives null rather than an exception, so callers have to check the
    // result.
    EXPECT_EQ(Material::Create("No/Such/Shader"), nullptr);
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
}

TEST(Material, DestroyedMaterialReadsNullThroughRef) {
    auto m = Material::Create(BuiltinShaders::kSprite);
    Ref<Material> ref(m.get());
    EXPECT_TRUE(ref);
    // Destroying marks the object, while m still owns its memory. That is why m can be asked
    // below, although the Ref already reads as null.
    Object::DestroyImmediate(m.get());
    EXPECT_FALSE(ref);
    EXPECT_TRUE(m->IsDestroyed());
}

TEST(Material, RenderQueueComesFromTheShaderUnlessSet) {
    auto m = Material::Create(BuiltinShaders::kSprite);
    EXPECT_EQ(m->renderQueue(), 3000);
    // The material's own queue overrides the 3000 that came from the shader.
    m->SetRenderQueue(1000);
    EXPECT_EQ(m->renderQueue(), 1000);
}

// Render states may be authored as ints or floats; both must reach the state.
TEST(Material, StateSetAsIntOrFloatReachesThePassState) {
    for (bool asInt : {true, false}) {
        // A new material for each round, so a value stored as an int cannot satisfy the float
        // round.
        auto m = Material::Create(BuiltinShaders::kCanvas);
        ASSERT_TRUE(m);
        if (asInt) {
            m->SetInt("_Stencil", 3);
            m->SetInt("_ColorMask", 0);
        } else {
            m->SetFloat("_Stencil", 3);
            m->SetFloat("_ColorMask", 0);
        }
        RenderState s = ShaderBinder::ResolveState(*m, 0, nullptr);
        EXPECT_EQ(3, s.stencil.reference) << (asInt ? "int" : "float");
        EXPECT_EQ(0, s.colorMask) << (asInt ? "int" : "float");
    }
}

}  // namespace
}  // namespace Engine::Test
