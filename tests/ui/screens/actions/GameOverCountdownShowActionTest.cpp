// The game-over countdown action over a real world and the world-space
// HUD's game-over screen: unbound it refuses with an error; with credits the
// countdown start cleans up and unpauses and the count's final animation
// stops play through the world; without credits the hidden scores run the
// stop action.
#include <gtest/gtest.h>

#include "engine/runtime/GameObject.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"
#include "tests/ui/framework/text/StylingFixture.h"
#include "ui/screens/actions/GameOverCountdownShowAction.h"
#include "ui/screens/hud/GameOverScreen.h"

namespace Vitrel::UI::Test {
namespace {

// Counts its runs and reports success, so a test can tell both that an injected action ran and how
// often. It ignores the item, which is why passing null works.
class CountingAction final : public Actions::AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override {
        ++runs;
        return true;
    }
    int runs = 0;
};

// The constructor wires the three injected actions but binds nothing; only Bind hands the action
// its screen and world. A test that skips Bind therefore exercises the unbound state.
class GameOverCountdown : public WorldFlowTest::WorldFlow {
protected:
    GameOverCountdown() {
        action = std::make_shared<Actions::GameOverCountdownShowAction>();
        action->_cleanUiStackAction = clean;
        action->_unpauseAction = unpause;
        action->_worldStopAction = stop;
        screen = Engine::GameObject::Create("GameOver")->AddComponent<GameOverScreen>();
    }
    // Build has to come before Init, because Init receives the raw pointer to the world. The same
    // credit count goes to both, so the world and the action agree.
    void Bind(int credits) {
        Build(World(0), {.credits = credits}, Gameplay::GameMode::Classic);
        action->Init(screen, world.get(), credits);
    }
    // Counts journal entries that equal StopGameplay exactly. This is the world's own stop, kept
    // apart from stop->runs, which counts the injected stop action.
    int StopsSeen() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "StopGameplay")); }

    std::shared_ptr<Actions::GameOverCountdownShowAction> action;
    std::shared_ptr<CountingAction> clean = std::make_shared<CountingAction>();
    std::shared_ptr<CountingAction> unpause = std::make_shared<CountingAction>();
    std::shared_ptr<CountingAction> stop = std::make_shared<CountingAction>();
    GameOverScreen* screen = nullptr;
};

TEST_F(GameOverCountdown, UnboundItLogsAndActsOnNothing) {
    Corvane::UI::Testing::CoreLogCapture lines;
    EXPECT_FALSE(action->Do(nullptr));
    EXPECT_EQ(lines.Count("not bound to a game-over screen"), 1);
    // The refused Do must not have subscribed to anything, so raising the screen's events leaves
    // the sum of all three counters at 0.
    screen->CountdownStarted.Invoke();
    screen->GameOverScoresHided.Invoke();
    EXPECT_EQ(clean->runs + unpause->runs + stop->runs, 0);
}

TEST_F(GameOverCountdown, WithCreditsTheCountdownLeadsToTheWorldsStop) {
    Bind(2);
    ASSERT_TRUE(action->Do(nullptr));
    EXPECT_EQ(screen->Credits(), 2);
    screen->CountdownStarted.Invoke();
    EXPECT_EQ(clean->runs, 1);
    EXPECT_EQ(unpause->runs, 1);
    screen->CountdownStarted.Invoke();  // heard once only
    EXPECT_EQ(clean->runs, 1);
    // Reaching zero is not enough to stop play; the stop waits for the end of the final animation.
    screen->CountedToZero.Invoke();
    EXPECT_EQ(StopsSeen(), 0);
    screen->FinalAnimationEnded.Invoke();
    EXPECT_EQ(StopsSeen(), 1);
    // A repeated event must not stop the world again, so the count stays at 1.
    screen->FinalAnimationEnded.Invoke();
    EXPECT_EQ(StopsSeen(), 1);
    // With credits the world is stopped directly and the injected stop action is left alone.
    EXPECT_EQ(stop->runs, 0);
}

TEST_F(GameOverCountdown, WithoutCreditsTheHiddenScoresRunTheStopAction) {
    Bind(0);
    ASSERT_TRUE(action->Do(nullptr));
    // With 0 credits the countdown event has no effect, so the clean-up action does not run.
    screen->CountdownStarted.Invoke();
    EXPECT_EQ(clean->runs, 0);
    screen->GameOverScoresHided.Invoke();
    // The second raise checks that the handler answers once: stop->runs is 1, not 2.
    screen->GameOverScoresHided.Invoke();
    EXPECT_EQ(stop->runs, 1);
    EXPECT_EQ(StopsSeen(), 0);
}

TEST_F(GameOverCountdown, ResetTakesEveryHandlerOffTheScreen) {
    Bind(1);
    action->Do(nullptr);
    action->ResetSubscriptions();
    // Both events would act after a successful Do with 1 credit, so the zeros below come from the
    // reset alone.
    screen->CountdownStarted.Invoke();
    screen->FinalAnimationEnded.Invoke();
    EXPECT_EQ(clean->runs, 0);
    EXPECT_EQ(StopsSeen(), 0);
}

}  // namespace
}  // namespace Vitrel::UI::Test
