// The shipped generic screen fixture drawn offscreen for gamepad play: three
// buttons in a column with the focus on the second, the back hint at the
// lower left and the retry hint at the lower right. Writes
// generic_screen.png to the test output folder.
#include <gtest/gtest.h>

#include <optional>

#include "GenericScreenFixture.h"
#include "app/GameContent.h"
#include "core/ConfigManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/Screen.h"
#include "support/ScreenCapture.h"
#include "ui/framework/UnicodeDataFixture.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/MasterColourList.h"

namespace GenericScreenTest {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

class GenericScreenPng : public ScreenScene {
protected:
    void SetUp() override {
        Vitrel::Tests::InstallUnicodeData();
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(kWidth, kHeight, 160.0f, {0, 0, kWidth, kHeight});
        Restart();
        m_screen.emplace(kWidth, kHeight, &*app);
        ASSERT_TRUE(m_screen->ready()) << m_screen->error();
        ScreenScene::SetUp();
        RegisterGameContent();
        // The hints draw on the shipped default global font.
        Corvane::Core::ConfigManager::s_instance.reset();
        Corvane::UI::GlobalFontList::ResetInstance();
        Corvane::UI::MasterColourList::ResetInstance();
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();  // the template's graphics go before the canvas registry
        ScreenScene::TearDown();
        m_screen.reset();
        Stop();
    }

    std::optional<Vitrel::Tests::ScreenCapture> m_screen;
};

TEST_F(GenericScreenPng, TheFixtureShowsItsFocusedButtonAndBothHints) {
    auto shipped = Engine::Resources::Load<Engine::Template>("UI/Screens/GenericScreenFixture");
    auto shippedContent = Engine::Resources::Load<Data::Content::GenericContentData>(
        "UI/Screens/GenericScreenFixtureContent");
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shippedContent, nullptr);
    GameObject* root = shipped->Instantiate();
    auto* shown = root->GetComponent<GenericScreen>();
    ASSERT_NE(shown, nullptr);
    shown->Init(shippedContent);
    shown->SetContext(context);
    shown->Activate();
    shown->Show();
    m_screen->Frame(2, 0.02);
    playerOne->NextV.Invoke();
    Engine::Image shot = m_screen->Frame(2, 0.02);
    m_screen->Save(shot, "generic_screen.png");

    EXPECT_EQ(shown->GetCurrentSelectedIndex(), 1);
    auto* focused = system->currentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->name(), "Options");
    // The focused button is drawn in its selected colour: the middle of the
    // screen is golden, the button above it white.
    const Engine::Rgba8 middle = shot.GetPixel(kWidth / 2 - 40, kHeight / 2 - 12);  // rows count from the top
    const Engine::Rgba8 above = shot.GetPixel(kWidth / 2 - 40, kHeight / 2 - 50);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.b, 120) << "not the selected colour";
    EXPECT_GT(above.b, 200) << "not the normal colour";
    for (const char* name : {"LeftHint", "RightHint"}) {
        GameObject* hint = nullptr;
        root->VisitTree([&](GameObject* go) {
            if (go->name() == name) hint = go;
        });
        ASSERT_NE(hint, nullptr) << name;
        EXPECT_TRUE(hint->activeInHierarchy()) << name;
        auto* text = hint->GetComponent<Corvane::UI::SmartText>();
        EXPECT_NE(text->activeFont(), nullptr) << name;
    }
}

}  // namespace
}  // namespace GenericScreenTest
