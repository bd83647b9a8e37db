// The carousel's other mode cards with the game's content and wiring: an
// unlocked card starts its mode's first world through the game's screen
// manager and actions context, the stack ends on the play screen and the
// first level starts once, after the HUD's start label, and the world played
// to its end shows its mode's results; a locked card still only explains
// how to open it.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "ui/screens/data/ResultsContentData.h"
#include "tests/app/StoryRoadFixture.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Test {
namespace {

using Data::UIIdConverter;
using Data::VitrelUIId;
using Gameplay::GameMode;

// The fixture's input service, with one player paired: the single-player
// cards switch the input to that player before they play.
struct OnePlayerInput final : IInputManager {
    explicit OnePlayerInput(IInputManager& inner) : inner(inner) {}
    bool IsLocked() const override { return inner.IsLocked(); }
    void SetSystemInputLock(bool locked) override { inner.SetSystemInputLock(locked); }
    void SetMode(InputMode mode) override { inner.SetMode(mode); }
    void SetPreviousMode() override { inner.SetPreviousMode(); }
    bool SwitchToCoop() override { return false; }
    bool SwitchToSingle(bool) override { return true; }
    InputMode GetPreviousMode() const override { return inner.GetPreviousMode(); }
    InputMode GetMode() const override { return inner.GetMode(); }
    IUIInput* UIInput1() override { return inner.UIInput1(); }
    IUIInput* UIInput2() override { return inner.UIInput2(); }
    IGameplayInput* GameplayP1() override { return inner.GameplayP1(); }
    IGameplayInput* GameplayP2() override { return inner.GameplayP2(); }
    IInputManager& inner;
};

class ModeCards : public StoryRoad {
protected:
    ModeCards() {
        if (context) context->SetInputManager(&onePlayer);
    }
    ~ModeCards() override {
        if (context) context->SetInputManager(&input);
    }
    void Listen(Gameplay::WorldController& created) override {
        StoryRoad::Listen(created);
        created.LevelStarted.Add([this](bool) {
            HUDLevelLabelUI* label = Label();
            labelDoneAtStart = label && !label->m_container->activeSelf() &&
                               !(label->m_animation && label->m_animation->isPlaying());
        });
    }
    std::shared_ptr<Data::ModeMenuItemData> Card(const std::string& name) {
        auto loaded = Engine::Resources::Load<Data::ModeMenuItemData>("UI/Screens/ModeMenu/Cards/" + name);
        EXPECT_NE(loaded, nullptr) << name << ": " << log.Text();
        return loaded;
    }
    VitrelUIId Current() const { return UIIdConverter::ToEnum(manager->GetCurrentUiId()); }
    // Plays until the results show: every ball in play is sent past the bat
    // into the pit; with `breakObjectives`, each level's objective bricks
    // are broken in game instead (the boss fights are not played here).
    bool PlayToResults(bool breakObjectives, int frames) {
        std::weak_ptr<Gameplay::Ball> thrown;
        for (int frame = 0; frame < frames; ++frame) {
            if (Current() == VitrelUIId::Results) return true;
            // Only a level in play: one built ahead during a transition
            // (the flower's) cannot be hit yet.
            if (SessionLevel() && SessionLevel()->LevelEntitiesController() && SessionLevel()->IsLevelStarted()) {
                if (breakObjectives) {
                    for (const auto& entity : Entities().BricksController().SpawnedReadonly())
                        if (auto brick = std::dynamic_pointer_cast<Gameplay::Brick>(entity);
                            brick && brick->IsLevelObjective() && !brick->IsDestroying()) {
                            brick->SetIsIndestructible(false);
                            brick->Destroy(true);
                        }
                } else {
                    // A bat holding its ball waits for its player's launch.
                    if (frame % 30 == 0) input.p1.launch.Invoke();
                    // Each ball once, then it falls.
                    std::shared_ptr<Gameplay::Ball> ball = FirstBall();
                    const auto bat = Entities().BatsController().PlayerBat(0);
                    if (ball && bat && ball != thrown.lock()) {
                        const Engine::Vector3 at = bat->WorldPosition();
                        Throw(*ball, {at.x + 30, at.y + 6}, {0, -1});
                        thrown = ball;
                    }
                }
            }
            app.RunFrames(1, kFrame);
        }
        return Current() == VitrelUIId::Results;
    }
    // The results content the current screen shows.
    std::shared_ptr<Data::Content::ResultsContentData> ShownResults() const {
        auto view = std::dynamic_pointer_cast<Data::UIViewData>(manager->GetCurrentUi().ScreenData);
        return view ? std::dynamic_pointer_cast<Data::Content::ResultsContentData>(view->ContentData()) : nullptr;
    }

    OnePlayerInput onePlayer{input};
    bool labelDoneAtStart = false;
};

struct ModeCase {
    const char* card;
    GameMode mode;
    const char* results;  // the variant its world's end shows
    bool breakObjectives;  // how the world is played to its end
};

class ModeCardPlays : public ModeCards, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeCardPlays, StartsItsModesFirstWorldAndItsLevelOnceAfterTheStartLabel) {
    const ModeCase c = GetParam();
    auto pressed = Card(c.card);
    ASSERT_NE(pressed, nullptr);
    ASSERT_TRUE(WaitResources());
    pressed->Submit();
    EXPECT_EQ(Current(), VitrelUIId::GameplayMain) << log.Text();
    ASSERT_TRUE(WaitLevel()) << log.Text();
    EXPECT_EQ(worldsCreated, 1);
    EXPECT_EQ(session->GameMode(), c.mode);
    EXPECT_EQ(session->ProgressController()->LevelIndex(), 0);
    ASSERT_NE(Label(), nullptr) << "the world template's HUD is bound";
    bool labelShown = false;
    ASSERT_TRUE(RunUntil([&] {
        labelShown = labelShown || Label()->m_container->activeSelf();
        return started > 0;
    })) << log.Text();
    EXPECT_TRUE(labelShown) << "play started without the start label";
    EXPECT_TRUE(labelDoneAtStart) << "play started while the label still showed";
    app.RunFrames(300, kFrame);
    EXPECT_EQ(started, 1);
}

class ModeCardResults : public ModeCards, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeCardResults, ItsWorldPlayedToItsEndShowsItsModesResults) {
    const ModeCase c = GetParam();
    auto pressed = Card(c.card);
    ASSERT_NE(pressed, nullptr);
    ASSERT_TRUE(WaitResources());
    pressed->Submit();
    ASSERT_TRUE(WaitLevel()) << log.Text();
    ASSERT_TRUE(PlayToResults(c.breakObjectives, 60 * 60 * 3)) << log.Text();
    auto shown = ShownResults();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, Engine::Resources::Load<Data::Content::ResultsContentData>(std::string("UI/Data/Results/") + c.results));
    EXPECT_EQ(worldsCreated, 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ModeCardResults,
                         ::testing::Values(ModeCase{"Endless", GameMode::Endless, "Endless", false},
                                           ModeCase{"TimeAttack", GameMode::TimeAttack, "TimeAttack", false},
                                           ModeCase{"Bonus", GameMode::Bonus, "Bonus", false},
                                           ModeCase{"BossRush", GameMode::BossRush, "BossRushSuccess", true}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.card); });

INSTANTIATE_TEST_SUITE_P(Shipped, ModeCardPlays,
                         ::testing::Values(ModeCase{"Endless", GameMode::Endless, "Endless", false},
                                           ModeCase{"TimeAttack", GameMode::TimeAttack, "TimeAttack", false},
                                           ModeCase{"Bonus", GameMode::Bonus, "Bonus", false},
                                           ModeCase{"BossRush", GameMode::BossRush, "BossRushSuccess", true}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.card); });

TEST_F(ModeCards, ALockedCardOnlyExplainsHowToOpenIt) {
    ASSERT_TRUE(WaitResources());
    manager->Push(UIIdConverter::ToId(VitrelUIId::MainMenu),
                  Engine::Resources::Load<Data::UIViewData>("UI/Screens/MainMenu/MainMenuView"));
    app.RunFrames(2, kFrame);
    ASSERT_EQ(Current(), VitrelUIId::MainMenu) << log.Text();
    for (const char* name : {"Endless", "TimeAttack", "Bonus", "BossRush"}) {
        SCOPED_TRACE(name);
        auto locked = Card(name);
        ASSERT_NE(locked, nullptr);
        locked->SubmitIfLocked();
        EXPECT_EQ(Current(), VitrelUIId::LockUnlockInfo) << log.Text();
        manager->Pop();
        app.RunFrames(2, kFrame);
    }
    app.RunFrames(30, kFrame);
    EXPECT_EQ(worldsCreated, 0);
}

}  // namespace
}  // namespace Vitrel::UI::Test
