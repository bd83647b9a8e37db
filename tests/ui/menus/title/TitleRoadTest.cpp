// The shipped title road: the UI data's start action makes the animated
// background and opens the title; once its logo has loaded the title
// animates in, and Submit opens the main menu. The title after its
// animation is drawn offscreen into title_screen.png.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TitleFixture.h"
#include "bundles/AssetBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "ui/menus/title/AnimatedBack.h"
#include "ui/menus/title/StartScreen.h"
#include "ui/menus/title/VitrelLogo.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace TitleTest {
namespace {

using Corvane::AssetBundleManager::AssetBundleManager;
using Vitrel::UI::Data::UIIdConverter;
using Vitrel::UI::Data::VitrelUIId;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class TitleRoad : public TitleScene {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(kWidth, kHeight));
        TitleScene::SetUp();
        UseShippedContent();
        // The logo bundle, as the audio library's preload opens it.
        auto ready = AssetBundleManager::Initialise(nullptr, "");
        RunUntilDone(ready);
        ASSERT_TRUE(ready.Result());
        AssetBundleManager::Instance()->LoadAssetBundle("logos.lumora", this);

        actions = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        data = Engine::Resources::Load<Vitrel::UI::Data::UIData>("UI/Data/UIData");
        ASSERT_TRUE(actions && data);
        screens = std::make_shared<Vitrel::UI::DummyUIManager>(&provider, nullptr, nullptr, services);
        screens->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(data), canvas->transform());
        actions->SetManager(screens.get());
    }
    void TearDown() override {
        actions->SetManager(nullptr);
        actions->SetAnimatedBack(nullptr);
        screens.reset();
        if (AssetBundleManager::Instance()) AssetBundleManager::Instance()->UnloadAssetBundle("logos.lumora", this);
        AssetBundleManager::ResetInstance();
        Engine::AssetBundleRequest::WaitForAll();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
        Engine::Resources::UnloadAll();
        TitleScene::TearDown();
        CloseOffscreen();
    }

    std::vector<VitrelUIId> Ids() const {
        std::vector<Mirel::UI::UIStackEntry> stack;
        screens->GetCurrentUIStack(stack);
        std::vector<VitrelUIId> ids;
        for (const auto& entry : stack) ids.push_back(UIIdConverter::ToEnum(entry.Id));
        return ids;
    }

    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> actions;
    std::shared_ptr<Vitrel::UI::Data::UIData> data;
    std::shared_ptr<Vitrel::UI::DummyUIManager> screens;
};

TEST_F(TitleRoad, TheStartActionOpensTheTitleAndSubmitReachesTheMainMenu) {
    data->Start();
    ASSERT_EQ(Ids(), std::vector<VitrelUIId>{VitrelUIId::Start});
    auto* back = dynamic_cast<Vitrel::UI::AnimatedBack*>(actions->AnimatedBack());
    ASSERT_NE(back, nullptr) << "the background is handed to the actions";
    auto* title = dynamic_cast<Vitrel::UI::StartScreen*>(screens->GetCurrentUi().Controller);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(RunUntil([&] { return title->Listening(); }));
    ASSERT_NE(title->m_logo->m_image->overrideSprite(), nullptr) << "the shipped logo sprite loaded";
    Engine::Animator* logoAnimator = back->_vitrelLogo->_animator.get();
    ASSERT_NE(logoAnimator, nullptr);
    Frames(1);
    EXPECT_TRUE(logoAnimator->GetCurrentAnimatorStateInfo(1).IsName("Start.Start"));
    EXPECT_EQ(funnel, (std::vector<std::pair<int, std::string>>{{1, "Vitrel logo screen"}}));

    Run(1.5);  // the title and the logo have come in
    Engine::Image shot = screen->Frame(2, 0.02);
    screen->Save(shot, "title_screen.png");
    EXPECT_GE(logoAnimator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);
    // The 3D logo's bricks are drawn in its warm colour above the middle;
    // the camera's clear colour fills the corners.
    const Engine::Rgba8 corner = shot.GetPixel(4, 4);
    EXPECT_LT(corner.r, 40);
    EXPECT_LT(corner.b, 60);

    input->Submit.Invoke();
    Frames(2);
    EXPECT_EQ(Ids(), (std::vector<VitrelUIId>{VitrelUIId::Start, VitrelUIId::MainMenu})) << "over the title";
    EXPECT_EQ(Engine::FindObjectsOfType<Vitrel::UI::AnimatedBack>().size(), 1u) << "the background stays";
}

// The title idling looks the same after 2,000 frames as after 100: nothing
// piles up on the screen or in what draws it. The logo's loop and the dust
// move, so a few pixels may differ; the rest must match.
TEST_F(TitleRoad, TheTitleLooksTheSameAfter2000FramesAsAfter100) {
    data->Start();
    auto* title = dynamic_cast<Vitrel::UI::StartScreen*>(screens->GetCurrentUi().Controller);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(RunUntil([&] { return title->Listening(); }));
    const Engine::Image early = screen->Frame(100);
    const Engine::Image late = screen->Frame(1900);
    screen->Save(early, "title_after_100_frames.png");
    screen->Save(late, "title_after_2000_frames.png");
    ASSERT_EQ(late.width(), early.width());
    ASSERT_EQ(late.height(), early.height());
    int differing = 0;
    for (int y = 0; y < early.height(); ++y)
        for (int x = 0; x < early.width(); ++x) {
            const Engine::Rgba8 a = early.GetPixel(x, y), b = late.GetPixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++differing;
        }
    EXPECT_LT(differing, kWidth * kHeight / 50) << differing << " pixels differ";
}

}  // namespace
}  // namespace TitleTest
