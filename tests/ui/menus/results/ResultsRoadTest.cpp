// The main road through the real screen manager, the shipped UI data and
// actions and the play session, headless on the simulated clock: the title,
// the main menu, the mode carousel's story card, a one-level story world
// played to its end with a pause and the countdown on the way, the results
// tallied by their own clips to the buttons, and "Right" on to the next world.
#include <gtest/gtest.h>

#include <optional>

#include "ResultsFixture.h"
#include "support/FirstPlayTutorial.h"
#include "bundles/AssetBundleManager.h"
#include "engine/content/AssetBundle.h"
#include "engine/ui/EventData.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/WorldData.h"
#include "ui/menus/modemenu/ModeMenuScreen.h"
#include "ui/menus/pause/PauseScreen.h"
#include "ui/menus/title/StartScreen.h"
#include "gameplay/levels/WorldMono.h"
#include "input/InputManager.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/hud/HUDPauseButtonUI.h"

namespace ResultsTest {
namespace {

using Corvane::AssetBundleManager::AssetBundleManager;
using Vitrel::UI::Data::UIIdConverter;
using GenericContent = Vitrel::UI::Data::Content::GenericContentData;

class Road : public ResultsScene {
protected:
    void SetUp() override {
        playsThroughUI = true;
        ResultsScene::SetUp();
        if (HasFatalFailure()) return;
        actions->SetRumbleController(&rumble);
        // A returning player: the story card goes straight to the world.
        firstPlay.emplace(true);
        // The logo bundle the title waits for, as the audio library's preload opens it.
        auto ready = AssetBundleManager::Initialise(nullptr, "");
        RunUntilDone(ready);
        ASSERT_TRUE(ready.Result());
        AssetBundleManager::Instance()->LoadAssetBundle("logos.lumora", this);
    }
    void TearDown() override {
        if (actions) {
            actions->SetAnimatedBack(nullptr);
            actions->SetRumbleController(nullptr);
        }
        ResultsScene::TearDown();
        if (AssetBundleManager::Instance()) AssetBundleManager::Instance()->UnloadAssetBundle("logos.lumora", this);
        AssetBundleManager::ResetInstance();
        Engine::AssetBundleRequest::WaitForAll();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
    }

    VitrelUIId Current() const { return UIIdConverter::ToEnum(screens->GetCurrentUiId()); }
    template <typename T>
    T* CurrentScreen() const { return dynamic_cast<T*>(screens->GetCurrentUi().Controller); }
    bool PlayUntilOn(VitrelUIId id, int limit = 2400) {
        return Play([&] { return Current() == id; }, limit);
    }
    static const GenericContent::ActionSet* Set(const char* content, const char* name) {
        auto data = Engine::Resources::Load<GenericContent>(content);
        return data ? data->GetActionSet(name) : nullptr;
    }

    // From the title through the main menu and the mode carousel's story
    // card into play of the first story world cut to its first level.
    void PlayTheStoryCard();

    std::optional<Vitrel::Tests::FirstPlayTutorial> firstPlay;
    int started = 0;
};

void Road::PlayTheStoryCard() {
    // The fixture world: the first story world cut to its first level.
    ASSERT_TRUE(Play([&] { return session->Resources() != nullptr; }));
    const std::shared_ptr<Vitrel::Gameplay::WorldData>& first = session->Resources()->Worlds->GetWorld(0);
    ASSERT_NE(first, nullptr);
    first->Fill(first->TitleKey(), {first->Levels().front()});

    uiData->Start();
    auto* title = CurrentScreen<Vitrel::UI::StartScreen>();
    ASSERT_NE(title, nullptr) << log->Text();
    ASSERT_TRUE(Play([&] { return title->Listening(); }));
    input->Submit.Invoke();
    ASSERT_TRUE(PlayUntilOn(VitrelUIId::MainMenu, 10)) << log->Text();

    const auto* play = Set("UI/Screens/MainMenu/MainMenuContent", "Play");
    ASSERT_NE(play, nullptr);
    play->Do();
    ASSERT_TRUE(PlayUntilOn(VitrelUIId::Play, 10)) << log->Text();
    auto* carousel = CurrentScreen<Vitrel::UI::ModeMenuScreen>();
    ASSERT_NE(carousel, nullptr);
    ASSERT_TRUE(Play([&] {
        auto* strip = carousel->m_scrollGrid.get();
        return strip && !strip->m_scrollGrid->IsTweenScrolling() && strip->ActiveMiddleIndex() == 0;
    }));
    input->Submit.Invoke();  // the story card, the only one open
    ASSERT_TRUE(PlayUntilOn(VitrelUIId::GameplayMain)) << log->Text();
    ASSERT_NE(World(), nullptr);
    EXPECT_EQ(World()->WorldData().LevelCount(), 1);

    World()->LevelStarted.Add([this](bool) { ++started; });
    ASSERT_TRUE(Play([&] { return started > 0; })) << "the level label hands over to play: " << log->Text();
}

TEST_F(Road, TheStoryCardPlaysAOneLevelWorldThroughAPauseToTheResultsAndRightGoesOn) {
    PlayTheStoryCard();
    if (HasFatalFailure()) return;

    // A pause, then the countdown back to play.
    const auto* pause = Set("UI/Screens/GameplayMain/GameplayMainContent", "Pause");
    ASSERT_NE(pause, nullptr);
    pause->Do();
    ASSERT_TRUE(PlayUntilOn(VitrelUIId::Pause, 10)) << log->Text();
    EXPECT_TRUE(time->IsPaused());
    ASSERT_NE(CurrentScreen<Vitrel::UI::PauseScreen>(), nullptr);
    const auto* resume = Set("UI/Screens/Pause/PauseContent", "Resume");
    ASSERT_NE(resume, nullptr);
    resume->Do();
    ASSERT_TRUE(PlayUntilOn(VitrelUIId::UnpauseCountdown, 10)) << log->Text();
    EXPECT_TRUE(time->IsPaused()) << "the countdown runs with play still stopped";
    ASSERT_TRUE(PlayUntilOn(VitrelUIId::GameplayMain, 400)) << log->Text();
    EXPECT_FALSE(time->IsPaused());

    // The level's objective bricks broken in game end the world.
    app->RunFrames(5, 1.0 / 60.0);
    for (const auto& brick : Objectives()) {
        brick->SetIsIndestructible(false);
        brick->Destroy(true);
    }
    ASSERT_TRUE(Play([&] { return World()->CompleteData().has_value(); })) << log->Text();
    ASSERT_TRUE(PlayUntilOn(VitrelUIId::Results)) << "the callout, then the results: " << log->Text();
    results = CurrentScreen<ResultsScreen>();
    ASSERT_NE(results, nullptr);
    shown = results;
    const int64_t worldScore = World()->CompleteData()->MainScores.at(0);

    // The results' own clips count the lines into the total up to the buttons.
    ASSERT_TRUE(Play([&] { return Shown(results->m_ctaButtonParent) && Interactable(results->m_btnRight.get()); },
                     3600))
        << log->Text();
    EXPECT_TRUE(results->BonusesComplete());
    EXPECT_GE(results->AmountScores()->LongValue(), worldScore) << "the world's score and its bonuses";

    // A new player's first world opens the next world and endless: the right
    // button shows those notices first, then runs "Right".
    ASSERT_TRUE(results->HasUnlocks());
    EXPECT_EQ(Key(results->m_btnRight.get()), "HTP_MENU_CONTINUE_OPTION");
    results->DoAction("Right");
    ASSERT_TRUE(Play([&] { return gameInput.GetMode() == Vitrel::InputMode::UI; }, 600)) << "the notices settle";
    EXPECT_TRUE(Shown(results->m_unlocksContainer));
    ASSERT_FALSE(results->m_unlockElementContainers.empty());
    EXPECT_TRUE(Shown(results->m_unlockElementContainers[0]));
    EXPECT_NE(World()->WorldData().WorldIndex(), 1) << "the notices alone do not go on";
    results->DoAction("Right");
    ASSERT_TRUE(Play([&] { return World() && World()->WorldData().WorldIndex() == 1; })) << log->Text();
    EXPECT_EQ(Current(), VitrelUIId::GameplayMain) << "the results left for the next world's play";
    EXPECT_EQ(started, 1) << "the fixture world's one level started once, through the pause";
}

// The play HUD's own pause button: a primary click in play raises the same
// pause as the play screen's, opening the shipped pause screen over play.
TEST_F(Road, TheHUDsPauseButtonOpensThePauseScreen) {
    PlayTheStoryCard();
    if (HasFatalFailure()) return;
    Vitrel::Gameplay::WorldMono* mono = World()->WorldMono();
    ASSERT_NE(mono, nullptr);
    auto* button = mono->gameObject()->GetComponentInChildren<Vitrel::UI::HUDPauseButtonUI>(true);
    ASSERT_NE(button, nullptr) << "the world template's HUD has the pause button";
    // The recording input manager keeps its mode without the real manager's
    // notice, and hands out player one's menu input as the real one does.
    EXPECT_EQ(gameInput.GetMode(), Vitrel::InputMode::Game);
    Vitrel::Input::InputManager::OnInputModeChanged.Invoke(gameInput.GetMode());
    gameInput.ui1 = input;
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << "shown in play";
    Engine::PointerEventData click(nullptr);
    click.button = Engine::PointerEventData::InputButton::Left;
    button->OnPointerClick(click);
    ASSERT_TRUE(PlayUntilOn(VitrelUIId::Pause, 10)) << log->Text();
    EXPECT_TRUE(time->IsPaused());
    EXPECT_NE(CurrentScreen<Vitrel::UI::PauseScreen>(), nullptr);
    gameInput.ui1 = nullptr;
}

}  // namespace
}  // namespace ResultsTest
