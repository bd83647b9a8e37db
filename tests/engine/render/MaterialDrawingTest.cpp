/*
 * Renders small scenes with a camera and compares single pixels, to show how material settings
 * reach the screen: keywords, stencil and depth state, sub-mesh materials, property blocks and
 * texture offsets. A test builds its objects, calls Frame() for an image, changes a setting and
 * calls Frame() again, so changes must take effect on the next frame without rebuilding the scene.
 * Positions passed to At() are measured from the centre of the picture.
 */
#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Debug.h"

namespace Engine::Test {
namespace {

class MaterialDrawing : public RenderScene {
protected:
    // A mesh of two quads, left and right of the centre, one sub-mesh each,
    // drawn red (material 0) and blue (material 1). Null if the mesh is refused.
    MeshRenderer* MakeTwoMaterialMesh() {
        GameObject* go = GameObject::Create("Mesh");
        auto mesh = Mesh::Create();
        // The quads span x -20 to -4 and 4 to 20, leaving a gap at the centre where the background
        // shows.
        const Vector3 v[] = {{-20, -10, 0}, {-4, -10, 0}, {-4, 10, 0}, {-20, 10, 0},
                             {4, -10, 0},   {20, -10, 0}, {20, 10, 0}, {4, 10, 0}};
        mesh->SetVertices(v);
        // The count is raised first, so that sub-mesh 1 exists when its triangles are set. Both
        // sub-meshes index the same vertex array, the right one from 4 on.
        mesh->SetSubMeshCount(2);
        const int left[] = {0, 1, 2, 2, 3, 0}, right[] = {4, 5, 6, 6, 7, 4};
        if (!mesh->SetTriangles(left, 0) || !mesh->SetTriangles(right, 1)) return nullptr;
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* mr = go->AddComponent<MeshRenderer>();
        auto red = Material::Create(BuiltinShaders::kUnlitColor);
        red->SetColor(Color::red());
        auto blue = Material::Create(BuiltinShaders::kUnlitColor);
        blue->SetColor(Color::blue());
        // The place in this list is the sub-mesh index: red goes to the left quad, blue to the
        // right.
        mr->SetSharedMaterials({red, blue});
        return mr;
    }
};

// Registers the shader on the first call and returns the same one afterwards. MAKE_BLUE stands in
// the shader's own keyword list, because a keyword the shader does not list selects no variant.
std::shared_ptr<Shader> KeywordShader() {
    static std::shared_ptr<Shader> s = Shader::Register({
        "Test/Keyword",
        {},
        {},
        {"MAKE_BLUE"},
        {{"",
          "void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_position, 1.0)); }",
          R"(out vec4 fragColor;
void main() {
#ifdef MAKE_BLUE
    fragColor = vec4(0.0, 0.0, 1.0, 1.0);
#else
    fragColor = vec4(1.0, 0.0, 0.0, 1.0);
#endif
})",
          RenderState::Opaque()}},
        2000,
        {},
    });
    return s;
}

TEST_F(MaterialDrawing, KeywordSwitchesTheShaderVariant) {
    MakeCamera();
    SpriteRenderer* sr = MakeSprite({0, 0, 0}, Color::white());
    auto mat = Material::Create(KeywordShader());
    sr->SetSharedMaterial(mat);
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
    mat->EnableKeyword("MAKE_BLUE");
    EXPECT_EQ(At(Frame(), 0, 0), kBlue);
    mat->DisableKeyword("MAKE_BLUE");
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
    // A global keyword reaches every material whose shader knows it.
    Shader::EnableKeyword("MAKE_BLUE");
    EXPECT_EQ(At(Frame(), 0, 0), kBlue);
    // Global keywords outlive the test, so this one is switched off again; left on, it would reach
    // later materials whose shader lists it. The check above is not fatal, so this line runs even
    // when that check fails.
    Shader::DisableKeyword("MAKE_BLUE");
}

TEST_F(MaterialDrawing, StencilMaskedDraw) {
    MakeCamera();
    // The mask writes 1 into the stencil over the left half, without colour.
    SpriteRenderer* mask = MakeSprite({-16, 0, 0}, Color::white(), 32);
    auto maskMat = Material::Create(BuiltinShaders::kCanvas);
    // Render state travels as numeric material properties, so the enum values are cast to float.
    maskMat->SetFloat("_StencilComp", static_cast<float>(CompareFunction::Always));
    maskMat->SetFloat("_StencilOp", static_cast<float>(StencilOp::Replace));
    maskMat->SetFloat("_Stencil", 1);
    maskMat->SetFloat("_ColorMask", 0);
    mask->SetSharedMaterial(maskMat);
    // The masked graphic covers the screen but shows only where the mask is.
    SpriteRenderer* masked = MakeSprite({0, 0, 0}, Color::green(), 64);
    // Sorts after the mask, so the stencil is written before it is compared. The mask is 32 wide
    // around x -16 and ends at 0, so x -16 shows green and x 16 stays black.
    masked->SetSortingOrder(1);
    auto maskedMat = Material::Create(BuiltinShaders::kCanvas);
    maskedMat->SetFloat("_StencilComp", static_cast<float>(CompareFunction::Equal));
    maskedMat->SetFloat("_Stencil", 1);
    masked->SetSharedMaterial(maskedMat);

    Image img = Frame();
    EXPECT_EQ(At(img, -16, 0), kGreen);
    EXPECT_EQ(At(img, 16, 0), kBlack);
}

TEST_F(MaterialDrawing, OpaqueDrawsTestDepth) {
    Camera* cam = MakeCamera();
    cam->SetFarClipPlane(100);
    auto near = Material::Create(BuiltinShaders::kUnlitColor);
    near->SetColor(Color::red());
    auto far = Material::Create(BuiltinShaders::kUnlitColor);
    far->SetColor(Color::blue());
    SpriteRenderer* a = MakeSprite({0, 0, -1}, Color::white(), 16);  // nearer, drawn first
    a->SetSharedMaterial(near);
    SpriteRenderer* b = MakeSprite({0, 0, 1}, Color::white(), 16);
    b->SetSharedMaterial(far);
    // Makes the farther sprite draw last. By drawing order alone the centre would be blue; only
    // the depth test keeps it red.
    b->SetSortingOrder(1);
    EXPECT_EQ(At(Frame(), 0, 0), kRed);  // the far one fails the depth test
}

TEST_F(MaterialDrawing, MeshWithTwoSubMeshesUsesOneMaterialEach) {
    MakeCamera();
    MeshRenderer* mr = MakeTwoMaterialMesh();
    ASSERT_NE(mr, nullptr);
    Image img = Frame();
    // The samples at -12 and 12 are the middles of the two quads, and 0 lies in the gap.
    EXPECT_EQ(At(img, -12, 0), kRed);
    EXPECT_EQ(At(img, 12, 0), kBlue);
    EXPECT_EQ(At(img, 0, 0), kBlack);
}

TEST_F(MaterialDrawing, APropertyBlockPerMaterialIndexOverridesOnlyThatMaterial) {
    MakeCamera();
    MeshRenderer* mr = MakeTwoMaterialMesh();
    ASSERT_NE(mr, nullptr);

    MaterialPropertyBlock second;
    second.SetColor("_Color", Color::green());
    // The index picks a material slot, so only the right quad turns green.
    mr->SetPropertyBlock(second, 1);
    EXPECT_TRUE(mr->HasPropertyBlock(1));
    EXPECT_FALSE(mr->HasPropertyBlock(0));
    Image img = Frame();
    EXPECT_EQ(At(img, -12, 0), kRed);
    EXPECT_EQ(At(img, 12, 0), kGreen);

    // The renderer-wide block lies under the per-index one.
    MaterialPropertyBlock all;
    all.SetColor("_Color", Color::blue());
    // Without an index the block covers all slots. A colour is looked for in the slot's block,
    // then in this one, then in the material: the left quad turns blue while the right keeps its
    // green.
    mr->SetPropertyBlock(all);
    img = Frame();
    EXPECT_EQ(At(img, -12, 0), kBlue);
    EXPECT_EQ(At(img, 12, 0), kGreen);

    // Setting an empty block is how a block is removed.
    mr->SetPropertyBlock(MaterialPropertyBlock(), 1);  // removed
    EXPECT_FALSE(mr->HasPropertyBlock(1));
    img = Frame();
    EXPECT_EQ(At(img, 12, 0), kBlue);
    MaterialPropertyBlock read;
    mr->GetPropertyBlock(read, 1);
    // The renderer-wide block is still set, so an empty result shows that reading one index does
    // not mix it in.
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(mr->sharedMaterials()[0]->color(), Color::red());  // the materials themselves are untouched
    EXPECT_EQ(mr->sharedMaterials()[1]->color(), Color::blue());
}

TEST_F(MaterialDrawing, TextureOffsetAndScaleMoveTheImage) {
    MakeCamera();
    // Left half red, right half green.
    auto tex = Texture2D::Create(2, 1);
    tex->SetPixel(0, 0, Color::red());
    tex->SetPixel(1, 0, Color::green());
    // Point filtering keeps the two texels from blending, so the samples are pure red or green.
    tex->SetFilterMode(FilterMode::Point);
    tex->SetWrapMode(TextureWrapMode::Repeat);
    tex->Apply();
    GameObject* go = GameObject::Create("Quad");
    go->transform()->SetLocalScale({32, 32, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::Create(tex, 2.0f));
    auto mat = Material::Create(BuiltinShaders::kUnlitTexture);
    sr->SetSharedMaterial(mat);
    Image img = Frame();
    EXPECT_EQ(At(img, -8, 0), kRed);
    EXPECT_EQ(At(img, 8, 0), kGreen);
    // The quad is 32 wide, so x -8 is at u 0.25 and moves to 0.75, green. At x 8, u goes from 0.75
    // to 1.25, which Repeat wraps to 0.25, red.
    mat->SetTextureOffset("_MainTex", {0.5f, 0});
    img = Frame();
    EXPECT_EQ(At(img, -8, 0), kGreen);
    EXPECT_EQ(At(img, 8, 0), kRed);
}

TEST_F(MaterialDrawing, BrokenShaderDrawsTheErrorColourAndLogs) {
    MakeCamera();
    // The undeclared name makes the vertex stage fail to compile, while registering still returns
    // a shader that a material can use.
    auto broken = Shader::Register({"Test/Broken", {}, {}, {}, {{"", "void main() { nonsense; }", "void main() {}", {}}}, 2000, {}});
    SpriteRenderer* sr = MakeSprite({0, 0, 0}, Color::white());
    sr->SetSharedMaterial(Material::Create(broken));
    // Opened before the first frame, so that the error raised while drawing is caught.
    ScopedLogCapture log;
    EXPECT_EQ(At(Frame(), 0, 0), (Rgba8{255, 0, 255, 255}));
    // The failure has to be remembered: a second attempt at the same shader must not log again.
    Frame();
    EXPECT_EQ(log.Count(LogType::Error), 1);  // reported once, not per frame
}

}  // namespace
}  // namespace Engine::Test
