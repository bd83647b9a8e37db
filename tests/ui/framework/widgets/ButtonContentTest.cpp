// The button and safe-area templates from content, driven through the
// pointer event system.
#include <gtest/gtest.h>

#include "ButtonTestScene.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"
#include "ui/framework/widgets/ButtonStateToggleVisual.h"
#include "ui/framework/widgets/ButtonTypeGraphicTintVisual.h"
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"
#include "ui/framework/widgets/TitleSafeArea.h"

namespace ButtonTest {
namespace {

using Corvane::UI::SuperButtonType;

// Adds content loading to the scene, so the buttons under test come from the shipped templates
// instead of MakeVisual and MakeButton. The scene's own config is not given to them; the first
// test checks that the template brings one.
class ContentButtons : public ButtonScene {
protected:
    // Content is unloaded before the base class resets the time scale and the screen.
    void TearDown() override {
        Engine::Resources::UnloadAll();
        ButtonScene::TearDown();
    }
    // The capture spans both the load and the instantiation, so a warning or error from either
    // fails the test with its text. A template that can't be loaded gives nullptr, which callers
    // must check before going on.
    GameObject* Instantiate(const char* path) {
        Engine::ScopedLogCapture log;
        auto t = Engine::Resources::Load<Engine::Template>(path);
        EXPECT_NE(t, nullptr) << log.Text();
        if (!t) return nullptr;
        GameObject* go = t->Instantiate(canvas->transform());
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
        return go;
    }
    // Looks at direct children only and gives nullptr when no name matches. The visual itself must
    // be set, because it is dereferenced without a check.
    static GameObject* Child(const Engine::Ref<SuperButtonVisual>& visual, const char* name) {
        for (int i = 0; i < visual->transform()->childCount(); ++i)
            if (visual->transform()->GetChild(i)->gameObject()->name() == name) return visual->transform()->GetChild(i)->gameObject();
        return nullptr;
    }
};

TEST_F(ContentButtons, AClickedTemplateButtonShowsItsStatesThroughItsVisuals) {
    GameObject* go = Instantiate("UI/SuperButton");
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<SuperButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->m_config, nullptr);
    int clicks = 0;
    button->onClick().Add([&clicks] { ++clicks; });
    Frames(1);

    // Config order: the call-to-action rim is not shown for a Default button.
    const auto& visuals = button->ActiveVisualInstances();
    // An entry that doesn't apply to the button's type keeps its slot as an empty reference, so
    // the list has four slots for three instances.
    ASSERT_EQ(visuals.size(), 4u);
    EXPECT_FALSE(visuals[0]);
    ASSERT_TRUE(visuals[1] && visuals[2] && visuals[3]);
    // The empty slot 0 has no child object, so child 0 belongs to visuals[1], child 1 to
    // visuals[2] and child 2 to visuals[3].
    for (int i = 0; i < 3; ++i) EXPECT_EQ(go->transform()->GetChild(i), visuals[i + 1]->transform()) << i;
    EXPECT_NE(visuals[1]->GetComponent<Corvane::UI::SuperButtonVisuals::ButtonTypeGraphicTintVisual>(), nullptr);
    EXPECT_EQ(Label(visuals[3])->text(), "Button");
    EXPECT_EQ(button->CurrentState(), State::Normal);

    GameObject* frame = Child(visuals[2], "Frame");
    GameObject* shade = Child(visuals[2], "Shade");
    ASSERT_TRUE(frame && shade);
    EXPECT_FALSE(frame->activeSelf());

    // The button sits at the canvas's centre (400, 300).
    input->SetMousePosition({400, 300});
    Frames(2);
    EXPECT_EQ(button->CurrentState(), State::Highlighted);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_FALSE(shade->activeSelf());

    input->PressMouseButton(0);
    Frames(1);
    EXPECT_EQ(button->CurrentState(), State::Pressed);
    EXPECT_TRUE(shade->activeSelf());

    // The pointer is still over the button on release, yet the state afterwards is Selected and
    // not Highlighted.
    input->ReleaseMouseButton(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(shade->activeSelf());
    EXPECT_EQ(button->CurrentState(), State::Selected);

    // A call-to-action button gets its rim first and its own colour.
    button->SetType(SuperButtonType::CTA);
    // Thirty frames are half a second of simulated time at 1/60 s each. The list is held by
    // reference, so slot 0 is read again after the type change.
    Frames(30);
    ASSERT_TRUE(visuals[0]);
    EXPECT_EQ(go->transform()->GetChild(0), visuals[0]->transform());
    auto* fill = visuals[1]->GetComponent<Engine::UI::Image>();
    EXPECT_NEAR(fill->color().r, 0.95f, 1e-3);
    EXPECT_NEAR(fill->color().b, 0.12f, 1e-3);
}

TEST_F(ContentButtons, TheSafeAreaRootTemplateAnchorsInsideTheMargins) {
    // The safe rectangle runs from x = 40 to 760 on a screen 800 wide, so the left anchor is 40 /
    // 800 = 0.05 and the width 720. The facts must be set before the checker is initialised, and
    // both before the root is created.
    Engine::Screen::SetNativeFacts(800, 600, 0.0f, {40, 0, 720, 600});
    Corvane::UI::ScreenSafeAreaChecker::InitSafeAreaChecker();
    GameObject* root = Instantiate("UI/SafeAreaRoot");
    ASSERT_NE(root, nullptr);
    Frames(1);
    auto* rt = static_cast<RectTransform*>(root->transform());
    EXPECT_NEAR(rt->rect().width, 720, 1e-3);
    EXPECT_NEAR(rt->anchorMin().x, 0.05f, 1e-6);
    EXPECT_TRUE(root->GetComponent<Corvane::UI::TitleSafeArea>()->HaveSafeArea());
    // The base TearDown resets the screen but not the checker, whose static state would otherwise
    // carry over to later tests.
    Corvane::UI::ScreenSafeAreaChecker::Reset();
}

}  // namespace
}  // namespace ButtonTest
