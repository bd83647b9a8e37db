/*
 * Tests the countdown that runs while a paused game resumes: it locks input and hides the dimmer,
 * and the closing event of its animation unlocks input and then runs the content's AnimEnd set.
 * The fixture opens the screen with a clip carrying that event, and a probe action records in the
 * journal whether the lock was still held. The cases are a normal end, an early close and content
 * without the set. The IsUnPausing flag lives in a singleton, so it is cleared before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "input/UIContentDataHolder.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/menus/title/UnpauseCountdownScreen.h"
#include "ui/screens/data/UnpauseCountdownContentData.h"
#include "ui/screens/framework/GlobalDarkenator.h"
#include "ui/screens/framework/UIActionsContext.h"

using namespace TitleTest;
using Vitrel::Input::UIContentDataHolder;
using Vitrel::UI::UnpauseCountdownScreen;

namespace {

// Lets a test assemble in code the context and the named action sets that the screen reads from
// its content.
struct CountdownContent : Vitrel::UI::Data::Content::UnpauseCountdownContentData {
    void SetContext(std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> context) { _uiContext = std::move(context); }
    void AddSet(std::string name, std::shared_ptr<Vitrel::UI::Actions::AbstractUIAction> action) {
        // Each call appends a set with a single action; a repeated name adds a second set instead
        // of replacing the first.
        m_buttonActionSets.push_back({std::move(name), {std::move(action)}});
    }
};

// Notes whether input was locked when the set ran.
struct LockProbe : Vitrel::UI::Actions::AbstractUIAction {
    LockProbe(Strings& j, Vitrel::IInputManager& m) : journal(&j), manager(&m) {}
    bool Do(const std::shared_ptr<Vitrel::UI::Data::IUIItemData>&) override {
        // The lock is read while the action runs. Looking only afterwards could not tell an unlock
        // before the set from one just after it, as both end unlocked.
        journal->push_back(manager->IsLocked() ? "AnimEnd while locked" : "AnimEnd");
        return true;
    }
    Strings* journal;
    Vitrel::IInputManager* manager;
};

class Countdown : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        actions = std::make_shared<Vitrel::UI::Actions::UIActionsContext>();
        // The actions and the probe share this one manager, so the probe sees the same lock that
        // the test checks.
        actions->SetInputManager(&inputManager);
        countdown = std::make_shared<CountdownContent>();
        countdown->SetContext(actions);
        countdown->AddSet(UnpauseCountdownScreen::AnimEndSet, std::make_shared<LockProbe>(journal, inputManager));
        darkenator = GameObject::Create("Darkenator")->AddComponent<Vitrel::UI::GlobalDarkenator>();
        // Shown first, so that a test can see the countdown hide it.
        darkenator->Show(true);
        UIContentDataHolder::GetInstance().IsUnPausing = false;
    }
    void TearDown() override {
        UIContentDataHolder::GetInstance().IsUnPausing = false;
        TitleScene::TearDown();
    }
    // The countdown with the authored clip: its closing event at `seconds`.
    void Open(float seconds = 0.6f) {
        GameObject* root = MakeRect("UnpauseCountdown", canvas->transform());
        screen = root->AddComponent<UnpauseCountdownScreen>();
        auto clip = MoveClip("Countdown", seconds);
        Engine::AnimationEvent done;
        // The event sits at the very end of the clip: with the default 0.6 s it has not fired
        // after 0.4 s, but has after 0.8 s.
        done.time = seconds;
        done.functionName = "OnAnimationDone";
        clip->AddEvent(done);
        auto* animation = root->AddComponent<Engine::Animation>();
        animation->SetClip(clip);
        // Content and context go in before the screen is activated and shown, and the clip starts
        // last, so the closing event cannot reach a screen that is only half set up.
        screen->Init(countdown);
        screen->SetContext(context);
        screen->Activate();
        screen->Show();
        animation->Play();
    }

    Vitrel::NullInputManager inputManager;
    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> actions;
    std::shared_ptr<CountdownContent> countdown;
    Vitrel::UI::GlobalDarkenator* darkenator = nullptr;
    UnpauseCountdownScreen* screen = nullptr;
};

TEST_F(Countdown, InputIsLockedUntilTheAnimationEndsAndUnlockedBeforeAnimEnd) {
    Open();
    EXPECT_TRUE(inputManager.IsLocked());
    EXPECT_TRUE(UIContentDataHolder::GetInstance().IsUnPausing);
    EXPECT_FALSE(darkenator->gameObject()->activeSelf()) << "the dimmer is hidden";
    Run(0.4);
    EXPECT_TRUE(inputManager.IsLocked());
    EXPECT_TRUE(journal.empty());
    Run(0.4);
    // A single plain entry proves two things: the set ran once, and input was already unlocked
    // when it did.
    EXPECT_EQ(Take(), Strings{"AnimEnd"});
    EXPECT_FALSE(inputManager.IsLocked());
    EXPECT_TRUE(UIContentDataHolder::GetInstance().IsUnPausing) << "until the screen is disposed";
    screen->Close({});
    EXPECT_FALSE(UIContentDataHolder::GetInstance().IsUnPausing);
    EXPECT_FALSE(inputManager.IsLocked());
}

TEST_F(Countdown, ACountdownClosedBeforeItsAnimationEndsUnlocksInput) {
    Open();
    Run(0.2);
    ASSERT_TRUE(inputManager.IsLocked());
    screen->Close({});
    EXPECT_FALSE(inputManager.IsLocked());
    EXPECT_FALSE(UIContentDataHolder::GetInstance().IsUnPausing);
    Engine::Object::Destroy(screen->gameObject());
    // Runs well past 0.6 s, when the event would have come, to show that a closed countdown does
    // not run its set late.
    Run(1.0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Countdown, ContentWithoutAnAnimEndSetIsReportedAndStillUnlocks) {
    // Replaced before Open, which hands `countdown` to the screen. The new content has a context
    // but no sets.
    countdown = std::make_shared<CountdownContent>();
    countdown->SetContext(actions);
    Open(0.1f);
    Run(0.3);
    EXPECT_FALSE(inputManager.IsLocked());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no \"AnimEnd\" action set"), std::string::npos) << warnings[0];
}

}  // namespace
