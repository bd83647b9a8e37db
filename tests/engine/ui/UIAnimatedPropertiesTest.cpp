// An authored clip on a canvas template drives a canvas group's alpha, an
// image's colour, a rect's anchored position and an object's active flag
// under the simulated clock, and the canvas draws the animated values.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CanvasGLFixture.h"
#include "engine/animation/AnimationContent.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/AnimatedProperties.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIContent.h"

namespace UITest {
namespace {

using Engine::GameObject;

class UIAnimation : public CanvasGLFixture<128> {
protected:
    void SetUp() override {
        CanvasGLFixture::SetUp();
        Engine::Object::DestroyImmediate(canvas->gameObject());
        Engine::RegisterAnimationContent();
        Engine::UI::RegisterUIContent();
        Engine::ContentPaths::SetRootOverride(std::filesystem::path(VITREL_TEST_SOURCE_DIR) / "tests" / "fixtures" /
                                              "ui-animation");
        Engine::ScopedLogCapture log;
        auto panel = Engine::Resources::Load<Engine::Template>("UI/Panel");
        ASSERT_NE(panel, nullptr) << log.Text();
        screen = panel->Instantiate();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
        group = screen->transform()->Find("Panel")->GetComponent<Engine::CanvasGroup>();
        cardTransform = static_cast<Engine::RectTransform*>(screen->transform()->Find("Panel/Card"));
        card = cardTransform->GetComponent<Engine::UI::Image>();
        flag = screen->transform()->Find("Flag")->gameObject();
        animator = screen->GetComponent<Engine::Animator>();
        ASSERT_TRUE(group && card && flag && animator);
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        CanvasGLFixture::TearDown();
    }
    float clipTime() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    // Frames of 50 ms until the clip has played `seconds`, reading the last.
    Engine::Image PlayTo(float seconds) {
        Engine::Image shot = system->ReadScreen();
        while (clipTime() < seconds - 1e-4f) shot = Frame(0.05);
        return shot;
    }
    Engine::Image Frame(double dt) {
        app->RunFrames(1, dt);
        return system->ReadScreen();
    }
    Engine::Rgba8 At(const Engine::Image& shot, int x, int canvasY) const { return shot.GetPixel(x, kSize - 1 - canvasY); }

    GameObject* screen = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::RectTransform* cardTransform = nullptr;
    Engine::UI::Image* card = nullptr;
    GameObject* flag = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(UIAnimation, ClipDrivesAlphaColourAndPlaceOverSimulatedTime) {
    struct Sample {
        float time, alpha, green, x;
        bool flagActive;
    };
    const Sample samples[] = {
        {0.0f, 0.0f, 1.0f, -32.0f, false}, {0.25f, 0.25f, 0.75f, -16.0f, true},  {0.5f, 0.5f, 0.5f, 0.0f, true},
        {0.75f, 0.75f, 0.25f, 16.0f, false}, {1.0f, 1.0f, 0.0f, 32.0f, false},
    };
    animator->Update(0.0f);
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.time);
        Engine::Image shot = PlayTo(s.time);
        ASSERT_NEAR(clipTime(), s.time, 1e-4f);
        EXPECT_NEAR(group->alpha(), s.alpha, 1e-4f);
        EXPECT_NEAR(card->color().g, s.green, 1e-4f);
        EXPECT_NEAR(card->color().b, s.green, 1e-4f);
        EXPECT_FLOAT_EQ(card->color().r, 1.0f);
        EXPECT_NEAR(cardTransform->anchoredPosition().x, s.x, 1e-4f);
        EXPECT_FLOAT_EQ(cardTransform->anchoredPosition().y, 0.0f);
        EXPECT_EQ(flag->activeSelf(), s.flagActive);
        if (s.time == 0.5f) {
            ASSERT_TRUE(shot.SavePNG(std::string(VITREL_TEST_OUTPUT_DIR) + "/ui_animation_half.png"));
            // The card, half faded over the grey background, centred where
            // the clip has moved it in this very frame.
            Engine::Rgba8 middle = At(shot, 64, 64);
            EXPECT_NEAR(middle.r, 153, 3);
            EXPECT_NEAR(middle.g, 89, 3);
            EXPECT_NEAR(middle.b, 89, 3);
            Engine::Rgba8 left = At(shot, 38, 64);  // where the card started
            EXPECT_NEAR(left.r, 51, 3);
            Engine::Rgba8 flagPixel = At(shot, 8, kSize - 8);
            EXPECT_GT(flagPixel.g, 200);
        }
    }
    // The flag is hidden again from 0.75 s on.
    EXPECT_EQ(At(Frame(0.05), 8, kSize - 8).g, 51);
}

// Components hear about a clip's writes to their object, the same frame.
class AppliedRecorder : public Engine::Behaviour {
public:
    int applied = 0;
    void OnDidApplyAnimationProperties() override { ++applied; }
};

TEST_F(UIAnimation, ComponentsOfAnimatedObjectsHearEachWrite) {
    auto* onCard = cardTransform->gameObject()->AddComponent<AppliedRecorder>();
    auto* onBackground = screen->transform()->Find("Background")->gameObject()->AddComponent<AppliedRecorder>();
    // The layout element of the card marks its layout dirty on each write.
    cardTransform->gameObject()->AddComponent<Engine::LayoutElement>();
    Frame(0.05);
    Frame(0.05);
    EXPECT_EQ(onCard->applied, 2);
    EXPECT_EQ(onBackground->applied, 0);
}

// A binding to a property nobody registered is skipped: nothing is written
// and no hook is sent.
TEST(AnimatedProperties, UnknownPropertiesAndTypesAreNotFound) {
    Engine::UI::RegisterUIContent();
    Engine::Application app;
    GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Box");
    auto* image = go->AddComponent<Engine::UI::Image>();
    auto* rect = static_cast<Engine::RectTransform*>(go->transform());
    struct Case {
        Engine::Component* component;
        const char* property;
        bool found;
    };
    const Case cases[] = {
        {image, "m_Color.a", true},        {image, "m_Color.w", false},        {image, "m_Color", false},
        {rect, "m_SizeDelta.y", true},     {rect, "m_Pivot.x", true},          {rect, "m_Pivot.z", false},
        {image, "m_SizeDelta.x", false},   {rect, "m_Color.a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(static_cast<bool>(Engine::AnimatedProperties::Find(*c.component, c.property)), c.found);
    }
    auto pivot = Engine::AnimatedProperties::Find(*rect, "m_Pivot.x");
    pivot.Set(*rect, 0.25f);
    EXPECT_FLOAT_EQ(rect->pivot().x, 0.25f);
    EXPECT_FLOAT_EQ(rect->pivot().y, 0.5f);
}

}  // namespace
}  // namespace UITest
