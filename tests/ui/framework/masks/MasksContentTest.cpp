// The masks as content: the shipped shader pairs, and an authored template
// with every mask component.
#include "MaskScene.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/Shader.h"
#include "engine/ui/UIShader.h"
#include "support/TempContentRoot.h"
#include "ui/framework/masks/InverseStencilMaskFill.h"
#include "ui/framework/masks/InverseStencilMaskHole.h"
#include "ui/framework/masks/SoftMaskConfig.h"
#include "ui/framework/masks/SoftMaskShader.h"

namespace MaskTest {
namespace {

// Adds nothing to the base, whose suite set-up registers the game content that these loads depend
// on.
class MasksContent : public MaskScene {};

TEST_F(MasksContent, TheShippedConfigPairsTheCanvasDefaultWithItsTwin) {
    auto config = Engine::Resources::Load<Corvane::UI::SoftMaskConfig>(Corvane::UI::SoftMaskConfig::ASSET_NAME);
    ASSERT_NE(config, nullptr);
    // Asserted, because the next line indexes the first pair.
    ASSERT_EQ(config->m_shaderReplacements.size(), 1u);
    EXPECT_EQ(config->m_shaderReplacements[0].Original, Engine::UIShader::kName);
    // Looks the pair up by material through the shared instance, not through the config loaded
    // above, so the lookup path is tested as well as the data.
    auto twin = Corvane::UI::SoftMaskConfig::Instance().FindReplacementShader(*Engine::UIShader::defaultMaterial());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->name(), Corvane::UI::SoftMaskShader::kName);
}

TEST_F(MasksContent, ATemplateWithEveryMaskComponentLoads) {
    // Must outlive the load below, which finds the template by its file name without the
    // extension.
    Vitrel::Tests::TempContentRoot content;
    content.Write("Masks.json", R"({
  "$type": "Template",
  "root": {
    "name": "Root",
    "components": [{"$type": "Corvane.UI.SoftMask", "m_source": "Texture", "m_spriteBorderMode": "Tiled",
                    "m_textureUVRect": {"x": 0.5, "y": 0, "width": 0.5, "height": 1},
                    "m_invertOutsides": true, "m_preserveAspect": true}],
    "children": [
      {"name": "Image", "components": [{"$type": "Image"}, {"$type": "Corvane.UI.SoftMaskable"},
                                       {"$type": "Corvane.UI.SoftMaskableSdfText"}]},
      {"name": "Hole", "components": [{"$type": "Image"}, {"$type": "Corvane.UI.InverseStencilMaskHole",
                                                          "showMaskGraphic": false}]},
      {"name": "Tint", "components": [{"$type": "Corvane.UI.InverseStencilMaskFill", "maskable": false}]}
    ]
  }
})");
    auto t = Engine::Resources::Load<Engine::Template>("Masks");
    ASSERT_NE(t, nullptr);
    // Instantiated under the canvas, so the components are live and take part in the frames run
    // below.
    GameObject* copy = t->Instantiate(root());
    auto* mask = copy->GetComponent<SoftMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->m_source, SoftMask::MaskSource::Texture);
    EXPECT_EQ(mask->m_spriteBorderMode, SoftMask::BorderMode::Tiled);
    // 0.5 has an exact float form, so plain equality holds.
    EXPECT_EQ(mask->m_textureUVRect.x, 0.5f);
    EXPECT_TRUE(mask->m_invertOutsides);
    EXPECT_TRUE(mask->m_preserveAspect);
    // Children keep the order of the template: 0 is Image, 1 is Hole, 2 is Tint.
    GameObject* image = copy->transform()->GetChild(0)->gameObject();
    ASSERT_NE(image->GetComponent<SoftMaskable>(), nullptr);
    Frames(2);
    // The soft mask on Root is the only one above the image. The hole and the fill are siblings
    // and of another kind, so they do not count.
    EXPECT_EQ(image->GetComponent<SoftMaskable>()->masks().size(), 1u);
    auto* hole = copy->transform()->GetChild(1)->gameObject()->GetComponent<Corvane::UI::InverseStencilMaskHole>();
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(hole->showMaskGraphic());
    auto* fill = copy->transform()->GetChild(2)->gameObject()->GetComponent<Corvane::UI::InverseStencilMaskFill>();
    ASSERT_NE(fill, nullptr);
    // Both this flag and the hole's are written as false in the template, under names without the
    // m_ prefix that the soft mask's fields carry.
    EXPECT_FALSE(fill->maskable());
}

}  // namespace
}  // namespace MaskTest
