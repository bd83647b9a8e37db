// A first boot's story card with the game's content and wiring: the intro
// plays under the tap-to-skip screen; a second Submit inside the hint's
// window skips to the first world, left alone the intro starts it after
// 30 s of scaled time, Cancel leaves for the main menu and Pause holds the
// intro's wait. Either way the world starts once and no skip screen stays
// under the play screen. The intro with the hint shown is kept as
// story_intro_skip.png in the test output folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ConfigManager.h"
#include "engine/content/Template.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "localisation/LocalisationManifest.h"
#include "localisation/LocalisationManager.h"
#include "shell/platform/AnalyticsUtils.h"
#include "tests/app/StoryRoadFixture.h"
#include "tests/support/ScreenCapture.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/menus/title/AnimatedBack.h"
#include "ui/menus/title/TapToSkipScreen.h"
#include "ui/screens/actions/CinematicObjects.h"
#include "ui/screens/generic/UIInput.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Test {
namespace {

using Audio::AudioId;
using Data::UIIdConverter;
using Data::VitrelUIId;

class StoryIntro : public StoryRoad {
protected:
    StoryIntro() {
        if (!context) return;
        SetFirstPlayDone(false);
        previousSender = AnalyticsUtils::SetFunnelSender([this](const FunnelEvent& e) { funnel.push_back(e.Progression); });
        // Player one's menu input reaches the screens through the manager.
        uiInput = Engine::GameObject::Create("Inputs")->AddComponent<UIInput>();
        input.ui1 = uiInput;
        // The screens go under a main canvas scaled as the game's is.
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("MainUICanvas");
        root->AddComponent<Engine::Canvas>();
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1280, 720});
        scaler->SetMatchWidthOrHeight(0.5f);
        canvas = root;
        manager = std::make_shared<DummyUIManager>(&input, nullptr, nullptr, nullptr);
        manager->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(uiData), canvas->transform());
        context->SetManager(manager.get());
        // The menus' animated background, which the intro hides.
        auto backTemplate = Engine::Resources::Load<Engine::Template>("UI/Background/AnimatedBack");
        Engine::GameObject* backObject = backTemplate ? backTemplate->Instantiate() : nullptr;
        back = backObject ? backObject->GetComponent<AnimatedBack>() : nullptr;
        if (!back) {
            ADD_FAILURE() << "no animated background:\n" << log.Text();
            return;
        }
        context->SetAnimatedBack(back);
        manager->Push(UIIdConverter::ToId(VitrelUIId::MainMenu),
                      Engine::Resources::Load<Data::UIViewData>("UI/Screens/MainMenu/MainMenuView"));
        app.RunFrames(2, kFrame);
    }
    ~StoryIntro() override {
        AnalyticsUtils::SetFunnelSender(std::move(previousSender));
        if (context) context->SetAnimatedBack(nullptr);
        input.ui1 = nullptr;
        Engine::Time::SetTimeScale(1.0f);
    }

    VitrelUIId Current() const { return UIIdConverter::ToEnum(manager->GetCurrentUiId()); }
    bool SkipScreenOnStack() const {
        std::vector<Mirel::UI::UIStackEntry> stack;
        manager->GetCurrentUIStack(stack);
        const auto skip = UIIdConverter::ToId(VitrelUIId::TapToSkip);
        return std::any_of(stack.begin(), stack.end(), [&](const auto& entry) { return entry.Id == skip; });
    }
    bool LogoShown() const { return back->_vitrelLogo && back->_vitrelLogo->gameObject()->activeSelf(); }
    // The story card pressed, up to the intro under its skip screen.
    void PressStory() {
        ASSERT_TRUE(WaitResources());
        card->Submit();
        app.RunFrames(2, kFrame);
        ASSERT_NE(Actions::FindIntro(), nullptr) << log.Text();
        ASSERT_EQ(Current(), VitrelUIId::TapToSkip) << log.Text();
    }
    // Runs `seconds` of frames at the fixture's frame length.
    void Run(double seconds) { app.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    // Play reached the first story world's first level, through the play screen.
    void ExpectTheFirstWorldOnce() {
        ASSERT_TRUE(RunUntil([&] { return levelsCreated > 0; })) << log.Text();
        EXPECT_EQ(worldsCreated, 1);
        EXPECT_EQ(session->GameMode(), Gameplay::GameMode::Classic);
        EXPECT_EQ(session->WorldController()->WorldData().WorldIndex(), 0);
        EXPECT_EQ(Current(), VitrelUIId::GameplayMain);
        EXPECT_FALSE(SkipScreenOnStack());
        EXPECT_EQ(Actions::FindIntro(), nullptr);
    }

    UIInput* uiInput = nullptr;
    AnimatedBack* back = nullptr;
    std::vector<int32_t> funnel;
    AnalyticsUtils::FunnelSender previousSender;
};

TEST_F(StoryIntro, AFirstBootPlaysTheIntroUnderTheSkipScreen) {
    ASSERT_NO_FATAL_FAILURE(PressStory());
    EXPECT_EQ(sound.Played(AudioId::Cinematics001), 1);
    EXPECT_EQ(std::count(funnel.begin(), funnel.end(), AnalyticsUtils::IntroCutScene.Progression), 1);
    EXPECT_FALSE(LogoShown()) << "the intro hides the animated background";
    EXPECT_EQ(worldsCreated, 0);
}

TEST_F(StoryIntro, ASecondSubmitInsideTheHintWindowSkipsToTheFirstWorldOnce) {
    ASSERT_NO_FATAL_FAILURE(PressStory());
    uiInput->Submit.Invoke();
    app.RunFrames(2, kFrame);
    EXPECT_NE(Actions::FindIntro(), nullptr) << "the first Submit only shows the hint";
    Run(0.4);
    uiInput->Submit.Invoke();
    ASSERT_NO_FATAL_FAILURE(ExpectTheFirstWorldOnce());
    Run(31);
    EXPECT_EQ(worldsCreated, 1) << "the intro's own wait went with it";
}

TEST_F(StoryIntro, LeftAloneTheIntroStartsTheFirstWorldAfterThirtySeconds) {
    ASSERT_NO_FATAL_FAILURE(PressStory());
    Run(29.5);
    EXPECT_EQ(worldsCreated, 0);
    EXPECT_NE(Actions::FindIntro(), nullptr);
    Run(1);
    ASSERT_NO_FATAL_FAILURE(ExpectTheFirstWorldOnce());
}

TEST_F(StoryIntro, CancelLeavesTheIntroForTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(PressStory());
    const int restarts = sound.Played(AudioId::UIRestartGame);
    uiInput->Cancel.Invoke();
    app.RunFrames(2, kFrame);
    EXPECT_EQ(Current(), VitrelUIId::MainMenu);
    EXPECT_FALSE(SkipScreenOnStack());
    EXPECT_EQ(Actions::FindIntro(), nullptr);
    EXPECT_TRUE(LogoShown());
    EXPECT_EQ(sound.Played(AudioId::UIRestartGame), restarts + 1);
    Run(31);
    EXPECT_EQ(worldsCreated, 0);
}

TEST_F(StoryIntro, PauseHoldsTheIntrosWaitUntilResumed) {
    ASSERT_NO_FATAL_FAILURE(PressStory());
    Run(10);
    uiInput->Pause.Invoke();
    app.RunFrames(2, kFrame);
    ASSERT_EQ(Current(), VitrelUIId::Pause) << log.Text();
    Engine::GameObject* restart = nullptr;
    for (Engine::Transform* child : canvas->GetComponentsInChildren<Engine::Transform>(true))
        if (child->gameObject()->name() == "RestartButton") restart = child->gameObject();
    ASSERT_NE(restart, nullptr);
    EXPECT_FALSE(restart->activeInHierarchy()) << "a cinematic has nothing to restart";
    Run(40);
    EXPECT_EQ(worldsCreated, 0) << "scaled time stands still under the pause";
    uiInput->Cancel.Invoke();  // the pause screen's Cancel resumes
    app.RunFrames(2, kFrame);
    EXPECT_EQ(Current(), VitrelUIId::TapToSkip);
    Run(19);
    EXPECT_EQ(worldsCreated, 0);
    Run(1.5);
    ASSERT_NO_FATAL_FAILURE(ExpectTheFirstWorldOnce());
}

TEST_F(StoryIntro, ThePictureOfTheIntroWithTheSkipHint) {
    Vitrel::Tests::ScreenCapture screen(640, 360, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    // The game's fonts and strings, for the hint's text.
    Corvane::Core::ConfigManager::s_instance.reset();
    Corvane::UI::GlobalFontList::ResetInstance();
    auto configs = Corvane::Core::ConfigManager::Instance();
    if (!configs->GetConfig<Gameplay::GameplayConfig>()) configs->SetConfig(std::make_shared<Gameplay::GameplayConfig>());
    auto* strings = Corvane::Localisation::LocalisationManager::Instance();
    Base::Task<void> loading =
        strings->AddLocalisationSetAsync(Corvane::Localisation::LocalisationBaseManifest::LoadResource());
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }));
    ASSERT_NO_FATAL_FAILURE(PressStory());
    uiInput->Submit.Invoke();
    Run(0.35);
    auto* skip = canvas->GetComponentInChildren<TapToSkipScreen>();
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->CanSkip()) << "the hint is up";
    screen.Save(screen.Frame(), "story_intro_skip.png");
    Corvane::UI::GlobalFontList::ResetInstance();
}

}  // namespace
}  // namespace Vitrel::UI::Test
