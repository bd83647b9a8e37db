// The image graphics and the fitter authored in a template: their stored
// fields are read, and values out of range are corrected after loading.
#include <gtest/gtest.h>

#include "ImageTestScene.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/RenderContent.h"
#include "engine/ui/UIContentTestSupport.h"
#include "ui/framework/images/ImageContentFitter.h"
#include "ui/framework/images/ImageRotated.h"
#include "ui/framework/images/ImageSlicedExtended.h"
#include "ui/framework/images/ImageSlicedFilled.h"
#include "ui/framework/images/ImagesContentTypes.h"

namespace ImageTest {
namespace {

using namespace Corvane::UI;

// Stored below as UI/Bar.json, so the "UI/Bar" references in the template resolve to it. Its
// border of 8 on each side is what the bar's sprite is checked for.
constexpr const char* kSprite =
    R"({"$type": "Sprite", "texture": {"$ref": "Placeholder/RoundedRect"}, "border": {"x": 8, "y": 8, "z": 8, "w": 8}})";

// Three stored values lie outside what the test accepts after loading: the bar's fill of 1.5, the
// arrow's fill of -2 and its origin of 3 under the Horizontal method. Frame carries two
// components, so the image and the fitter are both read from one object.
constexpr const char* kHud = R"({"$type": "Template", "root": {
  "name": "Hud", "rectTransform": {"sizeDelta": {"x": 300, "y": 100}},
  "children": [
    {"name": "BossBar", "rectTransform": {}, "components": [
      {"$type": "Corvane.UI.ImageSlicedFilled", "m_Sprite": {"$ref": "UI/Bar"}, "m_FillDirection": "Left",
       "m_FillAmount": 1.5, "m_FillCenter": false, "alphaHitTestMinimumThreshold": 0.25,
       "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]},
    {"name": "Arrow", "rectTransform": {}, "components": [
      {"$type": "Corvane.UI.ImageRotated", "m_Sprite": {"$ref": "UI/Bar"}, "m_Type": "Filled",
       "m_FillMethod": "Horizontal", "m_FillOrigin": 3, "m_FillAmount": -2, "m_PixelsPerUnitMultiplier": 2}]},
    {"name": "Frame", "rectTransform": {}, "components": [
      {"$type": "Corvane.UI.ImageSlicedExtended", "m_Type": "Sliced", "m_keepCenterSize": "KeepBoth",
       "m_keepCenterPositionX": 0.25},
      {"$type": "Corvane.UI.ImageContentFitter", "m_fitMode": "Expand",
       "m_contentRect": {"x": 0, "y": 0, "width": 50, "height": 20}}]}
  ]}})";

class ImagesContentTest : public ImageScene {
protected:
    // Built anew for each test along with the fixture. As a member of the derived class it is
    // destroyed before the application held by ImageScene.
    UITest::TempUIContent content;
};

TEST_F(ImagesContentTest, ATemplateBuildsTheGraphicsWithTheirStoredFields) {
    // Both registrations come before the load because the JSON names its types by string, engine
    // types and image components alike.
    Engine::RegisterRenderContent();
    RegisterImagesContentTypes();
    // Files are written with their .json extension but loaded and referenced without it. The
    // sprite has to exist by the time the template that refers to it is loaded.
    content.Write("UI/Bar.json", kSprite);
    content.Write("UI/Hud.json", kHud);
    auto hud = Engine::Resources::Load<Engine::Template>("UI/Hud");
    ASSERT_NE(hud, nullptr);
    Engine::GameObject* copy = hud->Instantiate(canvasObject->transform());
    ASSERT_NE(copy, nullptr);

    auto* bar = copy->transform()->Find("BossBar")->gameObject()->GetComponent<ImageSlicedFilled>();
    ASSERT_NE(bar, nullptr);
    // Fatal on null, since the next check reads through the pointer; it also shows that the
    // reference to UI/Bar was resolved.
    ASSERT_NE(bar->sprite(), nullptr);
    EXPECT_EQ(bar->sprite()->border(), (Vector4{8, 8, 8, 8}));
    EXPECT_EQ(bar->fillDirection(), ImageSlicedFilled::FillDirection::Left);
    // The stored 1.5 is brought down to the upper end of the range, 1.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_FALSE(bar->fillCenter());
    EXPECT_FLOAT_EQ(bar->alphaHitTestMinimumThreshold, 0.25f);
    EXPECT_EQ(bar->color(), Engine::Color::red());

    auto* arrow = copy->transform()->Find("Arrow")->gameObject()->GetComponent<ImageRotated>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->type(), ImageRotated::Type::Filled);
    // An origin that does not suit the fill method falls back to 0; the stored 3 is not lowered to
    // the nearest accepted origin.
    EXPECT_EQ(arrow->fillOrigin(), 0);
    // The stored -2 is raised to the lower end of the range, 0.
    EXPECT_FLOAT_EQ(arrow->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(arrow->pixelsPerUnitMultiplier(), 2.0f);

    Engine::GameObject* frame = copy->transform()->Find("Frame")->gameObject();
    auto* extended = frame->GetComponent<ImageSlicedExtended>();
    ASSERT_NE(extended, nullptr);
    // The template's single name KeepBoth must read as the two flags combined.
    EXPECT_EQ(extended->KeepCenterSize(), ImageSlicedExtended::SlicedKeepCenterSize::KeepHorizontal |
                                              ImageSlicedExtended::SlicedKeepCenterSize::KeepVertical);
    EXPECT_FLOAT_EQ(extended->KeepCenterPositionX(), 0.25f);
    auto* fitter = frame->GetComponent<ImageContentFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->ContentFitMode(), ImageContentFitter::FitMode::Expand);
    EXPECT_FLOAT_EQ(fitter->ContentRect().width, 50.0f);
}

}  // namespace
}  // namespace ImageTest
