// Inline images of the rich-text graphic: the hidden child renderer, one
// sub-mesh and one material per image texture, colours, modifiers, masks
// and clipping, and a text with more images than one mesh can hold.
#include <gtest/gtest.h>

#include <string>

#include "SmartTextFixture.h"
#include "StylingFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "ui/framework/text/ISubMeshModifier.h"
#include "ui/framework/text/InlineImageSet.h"
#include "ui/framework/text/SubmeshVertexHelper.h"

namespace Corvane::UI {
namespace {

using Testing::CountingText;
using Info = AInlineImageSet::InlineImageInfo;

// Three entries lie on atlasA and one on atlasB, so a test can choose between images that share a
// texture and images that don't. Only "tint" takes the colour of the text.
class SmartTextImagesTest : public Testing::SmartTextScene {
protected:
    // The base class sets up the scene first, then the atlases are made, because the entries hold
    // sprites cut from them.
    void SetUp() override {
        Testing::SmartTextScene::SetUp();
        atlasA = std::make_shared<Engine::Texture2D>(64, 64);
        atlasB = std::make_shared<Engine::Texture2D>(32, 32);
        set = std::make_shared<InlineImageSet>();
        set->m_InlineImageList = {Entry("a1", atlasA, {0, 0, 16, 16}), Entry("a2", atlasA, {16, 0, 16, 16}),
                                  Entry("b1", atlasB, {0, 0, 16, 16}), Entry("tint", atlasA, {32, 0, 16, 16}, true)};
    }
    static Info Entry(std::string key, std::shared_ptr<Engine::Texture2D> atlas, Engine::Rect rect,
                      bool inherit = false) {
        Info info;
        info.Key = std::move(key);
        info.Image = Engine::Sprite::Create(std::move(atlas), rect);
        info.MatchingGlyphHeight = 16;
        info.InheritColour = inherit;
        return info;
    }
    // The image set is assigned before any frame runs, so the first population already sees both
    // text and images and a test can count populations from there.
    CountingText* MakeImageText(std::u16string text, Engine::Transform* parent = nullptr) {
        CountingText* t = MakeText("Label", {0, 0, 400, 60}, std::move(text));
        if (parent) t->transform()->SetParent(parent, false);
        t->SetImageSet(set);
        return t;
    }
    // Finds the child by its name and returns null when it isn't there. The renderer belongs to
    // the child, so the pointer must not be used after the text is destroyed.
    static Engine::CanvasRenderer* ImagesOf(SmartText* t) {
        Engine::Transform* child = t->transform()->Find(SmartText::INLINE_IMAGES_OBJECT_NAME);
        return child ? child->gameObject()->GetComponent<Engine::CanvasRenderer>() : nullptr;
    }

    std::shared_ptr<Engine::Texture2D> atlasA;
    std::shared_ptr<Engine::Texture2D> atlasB;
    std::shared_ptr<InlineImageSet> set;
};

// The child exists even for a text without images, but with no vertices, sub-meshes or materials,
// so it draws nothing.
TEST_F(SmartTextImagesTest, TextWithoutImagesOwnsAnEmptyImageRenderer) {
    CountingText* t = MakeText("Label", {0, 0, 200, 40}, u"abc");
    Frames();
    Engine::CanvasRenderer* images = ImagesOf(t);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(t->transform()->GetChild(0), images->transform());
    EXPECT_EQ(images->gameObject()->hideFlags(), Engine::HideFlags::HideAndDontSave);
    // Its quads are in the text's space.
    EXPECT_EQ(images->transform()->localToWorldMatrix(), t->transform()->localToWorldMatrix());
    EXPECT_TRUE(images->mesh().vertices.empty());
    EXPECT_TRUE(images->mesh().subMeshes.empty());
    EXPECT_EQ(images->materialCount(), 0);
    // Populating again finds the same child instead of making another.
    t->SetText(u"abcd");
    Frames();
    // A second child here would mean that each population adds another one.
    EXPECT_EQ(t->transform()->childCount(), 1);
}

// Images are grouped by texture, in the order in which the textures first appear. For b1, a1, a2
// the first sub-mesh is atlasB with one quad and the second atlasA with two, which makes 6 and 12
// indices over 12 shared vertices.
TEST_F(SmartTextImagesTest, OneSubMeshAndMaterialPerTextureInFirstUseOrder) {
    struct Case {
        const char16_t* text;
        std::vector<Engine::Texture*> textures;
        std::vector<size_t> quads;  // per sub-mesh
    };
    const Case cases[] = {
        {u"x<img=a1/>y<img=a2/>", {atlasA.get()}, {2}},
        {u"<img=b1/> <img=a1/> <img=a2/>", {atlasB.get(), atlasA.get()}, {1, 2}},
        {u"<img=a1/><img=b1/><img=a2/>", {atlasA.get(), atlasB.get()}, {2, 1}},
    };
    for (const Case& c : cases) {
        CountingText* t = MakeImageText(c.text);
        Frames();
        Engine::CanvasRenderer* images = ImagesOf(t);
        ASSERT_NE(images, nullptr);
        const auto& mesh = images->mesh();
        const std::string what = Base::Utf16ToUtf8(c.text);
        ASSERT_EQ(mesh.subMeshes.size(), c.textures.size()) << what;
        ASSERT_EQ(images->materialCount(), static_cast<int>(c.textures.size())) << what;
        size_t total = 0;
        for (size_t k = 0; k < c.textures.size(); ++k) {
            // The index k means the same slot in the texture list, the materials and the
            // sub-meshes. If one of them were ordered differently, images would be drawn with the
            // wrong atlas.
            EXPECT_EQ(t->inlineTextures()[k].get(), c.textures[k]) << what;
            EXPECT_EQ(images->GetMaterial(static_cast<int>(k))->mainTexture().get(), c.textures[k]) << what;
            // Two triangles of three indices for each quad.
            EXPECT_EQ(mesh.subMeshes[k].size(), c.quads[k] * 6) << what;
            total += c.quads[k];
        }
        EXPECT_EQ(mesh.vertices.size(), total * 4) << what;
        // Every case needs a new text, since a text keeps the slots of textures it has already
        // used, as the next test shows, and the old order would leak into the next case.
        Engine::Object::DestroyImmediate(t->gameObject());
    }
}

// Order of first use counts only for textures new to the text. When b1 moves to the front, atlasA
// stays in slot 0 and atlasB in slot 1, so the materials need not be swapped.
TEST_F(SmartTextImagesTest, SameTexturesInAnotherOrderKeepTheMaterials) {
    CountingText* t = MakeImageText(u"<img=a1/><img=b1/>");
    Frames();
    Engine::CanvasRenderer* images = ImagesOf(t);
    const auto first = images->GetMaterial(0), second = images->GetMaterial(1);
    t->SetText(u"<img=b1/><img=a1/>");
    Frames();
    EXPECT_EQ(t->inlineTextures()[0], atlasA);
    // Compares the material objects themselves, so an equal but newly made material would fail.
    EXPECT_EQ(images->GetMaterial(0), first);
    EXPECT_EQ(images->GetMaterial(1), second);
    // The b1 quad comes first in the mesh but sits in the second sub-mesh.
    EXPECT_EQ(images->mesh().subMeshes[1], (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // Another text drawing the same textures shares the materials.
    CountingText* other = MakeImageText(u"<img=a2/>");
    Frames();
    // a2 lies on atlasA like a1, and it is the texture that decides which material is shared, not
    // the image.
    EXPECT_EQ(ImagesOf(other)->GetMaterial(0), first);
}

// Four vertices for each image in text order: 0 to 3 are the tint inside the red tag, 4 to 7 the
// a1 that ignores it, 8 to 11 the tint after the tag has closed.
TEST_F(SmartTextImagesTest, InheritingImagesTakeTheTextColourOthersStayWhite) {
    CountingText* t = MakeImageText(u"<c=#FF0000><img=tint/><img=a1/></c><img=tint/>");
    Frames();
    const auto& v = ImagesOf(t)->mesh().vertices;
    ASSERT_EQ(v.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].color, Engine::Color32(255, 0, 0, 255)) << i;
        EXPECT_EQ(v[4 + i].color, Engine::Color32::white()) << i;
        EXPECT_EQ(v[8 + i].color, Engine::Color32::white()) << i;  // the text's own colour
    }
}

// Compares two opposite corners with the generator's rectangle, which fixes all four sides. Offset
// is the bottom left corner. UV holds left and bottom in x and y, right and top in z and w, so the
// top left vertex takes x and w.
TEST_F(SmartTextImagesTest, ImageQuadsSitWhereTheGeneratorPlacedThem) {
    CountingText* t = MakeImageText(u"x<img=a2/>");
    Frames();
    const auto& rects = t->cachedSmartTextGenerator().Images();
    ASSERT_EQ(rects.size(), 1u);
    const auto& info = rects[0].MeshInfo;
    const auto& v = ImagesOf(t)->mesh().vertices;
    ASSERT_EQ(v.size(), 4u);
    // Top left, top right, bottom right, bottom left.
    EXPECT_FLOAT_EQ(v[0].position.x, info.Offset.x);
    EXPECT_FLOAT_EQ(v[0].position.y, info.Offset.y + info.Size.y);
    EXPECT_FLOAT_EQ(v[2].position.x, info.Offset.x + info.Size.x);
    EXPECT_FLOAT_EQ(v[2].position.y, info.Offset.y);
    EXPECT_FLOAT_EQ(v[0].uv0.x, info.UV.x);
    EXPECT_FLOAT_EQ(v[0].uv0.y, info.UV.w);
    EXPECT_FLOAT_EQ(v[2].uv0.x, info.UV.z);
    EXPECT_FLOAT_EQ(v[2].uv0.y, info.UV.y);
    // The second UV channel carries the index of the character that the image stands for.
    EXPECT_EQ(v[0].uv1.x, static_cast<float>(rects[0].CharIndex));
}

// A modifier on the same object as the text, with no state of its own, so a clone is simply a new
// one.
class FadeImages final : public Engine::Behaviour, public ISubMeshModifier {
public:
    std::unique_ptr<Engine::Component> CloneComponent() const override { return std::make_unique<FadeImages>(); }
    void ModifySubMesh(SubmeshVertexHelper& helper) override {
        // The count covers the sub-mesh being worked on, and the indices passed to the helper
        // start at 0 for it.
        for (int i = 0; i < helper.currentVertCount(); ++i) {
            Engine::UIVertex v;
            // The vertex is a local copy, so a change has no effect until SetUIVertex writes it
            // back.
            helper.PopulateUIVertex(v, i);
            v.color.a = 64;
            helper.SetUIVertex(v, i);
        }
    }
};

// The two images use different atlases and land in different sub-meshes. Every vertex must be
// faded, so a modifier called for the first sub-mesh alone would not pass.
TEST_F(SmartTextImagesTest, SubMeshModifiersChangeTheImageQuads) {
    CountingText* t = MakeImageText(u"<img=a1/><img=b1/>");
    t->gameObject()->AddComponent<FadeImages>();
    Frames();
    for (const auto& v : ImagesOf(t)->mesh().vertices) EXPECT_EQ(v.color.a, 64);
}

// Each mask level adds one stencil bit: depth 1 gives the value 1, depth 2 gives binary 11, which
// is 3. The image material has to follow the same depth as the text and still keep its atlas.
TEST_F(SmartTextImagesTest, ImagesInsideStencilMasksDeriveFromTheMaskMaterial) {
    Engine::GameObject* outer = UITest::MakeRect("Outer", root(), {0, 0, 400, 200});
    outer->AddComponent<Engine::UI::Image>();
    outer->AddComponent<Engine::Mask>();
    CountingText* t = MakeImageText(u"<img=a1/>", outer->transform());
    Frames();
    ASSERT_EQ(t->stencilValue(), 1);
    const auto inMask = ImagesOf(t)->GetMaterial(0);
    ASSERT_NE(inMask, nullptr);
    EXPECT_EQ(inMask->GetFloat("_Stencil"), 1.0f);
    EXPECT_EQ(inMask->mainTexture(), atlasA);

    // One mask deeper: the images follow the new depth.
    Engine::GameObject* inner = UITest::MakeRect("Inner", outer->transform(), {0, 0, 400, 200});
    inner->AddComponent<Engine::UI::Image>();
    inner->AddComponent<Engine::Mask>();
    t->transform()->SetParent(inner->transform(), false);
    Frames();
    ASSERT_EQ(t->stencilValue(), 2);
    const auto deeper = ImagesOf(t)->GetMaterial(0);
    // A different material object is expected, because the first one carries the stencil value of
    // the shallower depth.
    EXPECT_NE(deeper, inMask);
    EXPECT_EQ(deeper->GetFloat("_Stencil"), 3.0f);
    EXPECT_EQ(deeper->mainTexture(), atlasA);
}

// The image child has a renderer of its own, so clipping the text's renderer alone would let
// images stick out of the mask. Both must hold the same rectangle to be cut at the same edge.
TEST_F(SmartTextImagesTest, RectMaskClipsTheImagesToo) {
    Engine::GameObject* clip = UITest::MakeRect("Clip", root(), {0, 0, 100, 100});
    clip->AddComponent<Engine::RectMask2D>();
    CountingText* t = MakeImageText(u"<img=a1/> wide text", clip->transform());
    Frames();
    EXPECT_TRUE(t->canvasRenderer()->hasRectClipping());
    EXPECT_TRUE(ImagesOf(t)->hasRectClipping());
    EXPECT_EQ(ImagesOf(t)->clipRect(), t->canvasRenderer()->clipRect());
}

// 16250 quads of four vertices reach 65000 exactly, and the limit itself is already refused. The
// images are then dropped as a whole, while the glyph mesh of the same text is kept.
TEST_F(SmartTextImagesTest, TooManyImagesForOneMeshShowNoneAndTheFrameGoesOn) {
    std::u16string text = u"x";
    for (int i = 0; i < 16250; ++i) text += u"<img=a1/>";  // 65000 vertices
    CountingText* t = MakeImageText(text);
    // The box is only 400 by 60. The images must be let past its edges, or fewer of them would
    // reach the mesh and the limit would not be met.
    t->SetHorizontalOverflow(SmartTextGenerationSettings::Overflow);
    t->SetVerticalOverflow(1);
    CountingText* after = MakeText("After", {0, 100, 200, 40}, u"ok");
    // Set up before the frame, because the message is logged while the frame runs.
    Testing::CoreLogCapture log;
    Frames();
    EXPECT_EQ(log.Count("Label: Mesh can not have more than 65000 verticies"), 1);
    EXPECT_TRUE(ImagesOf(t)->mesh().vertices.empty());
    EXPECT_FALSE(MeshOf(t).vertices.empty());  // the glyph still draws
    // This text has nothing to do with the failure, so its mesh shows that the frame carried on.
    EXPECT_FALSE(MeshOf(after).vertices.empty());
}

// Both effects are checked without running a frame in between, so they have to happen within the
// calls themselves.
TEST_F(SmartTextImagesTest, DisablingClearsTheImagesAndDestroyingRemovesTheChild) {
    CountingText* t = MakeImageText(u"<img=a1/>");
    Frames();
    Engine::CanvasRenderer* images = ImagesOf(t);
    ASSERT_FALSE(images->mesh().vertices.empty());
    t->SetEnabled(false);
    EXPECT_TRUE(images->mesh().vertices.empty());
    // Taken before the text is destroyed, since the component can't be asked for its object
    // afterwards. Only the component goes; the object lives on and must have lost the hidden
    // child.
    Engine::GameObject* go = t->gameObject();
    Engine::Object::DestroyImmediate(t);
    EXPECT_EQ(go->transform()->childCount(), 0);
}

// The text itself stays the same throughout, so the second population can only come from the image
// set.
TEST_F(SmartTextImagesTest, ImageSetChangesRedrawTheText) {
    CountingText* t = MakeImageText(u"<img=a1/>");
    Frames();
    ASSERT_EQ(t->populations, 1);
    // Swaps the sprite of an existing key for one on the other atlas; the rebuild that follows is
    // what reaches the text.
    set->m_InlineImageList[0].Image = Engine::Sprite::Create(atlasB, {0, 0, 16, 16});
    set->RebuildDictionary(true);
    Frames();
    EXPECT_EQ(t->populations, 2);
    // atlasA is no longer drawn, so its slot is not held for it and atlasB becomes the first
    // texture.
    EXPECT_EQ(t->inlineTextures()[0], atlasB);
    // Not listening once disabled.
    t->SetEnabled(false);
    set->RebuildDictionary(true);
    t->SetEnabled(true);
    Frames();
    EXPECT_EQ(t->populations, 3);  // the enable itself
}

}  // namespace
}  // namespace Corvane::UI
