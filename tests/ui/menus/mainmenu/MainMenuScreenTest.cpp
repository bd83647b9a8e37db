/*
 * Drives the opened main menu through its sign-in states and reads back the four menu buttons, the
 * go-online button, the name field and the focus. Several cases hand AwaitSignIn the task of a
 * TaskCompletionSource, so the test itself decides when the sign-in ends and whether with a result
 * or an exception. Frames(1) after that lets the screen resume before its state is read. Cases
 * that open the menu more than once close it and destroy its root at the end of a pass, so the
 * next pass starts from a new screen.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MainMenuFixture.h"
#include "engine/runtime/Debug.h"
#include "gameplay/data/ScoresSection.h"
#include "input/InputManager.h"
#include "ui/screens/generic/SelectableWidget.h"
#include "ui/screens/generic/SelectionGroupHandler.h"
#include "ui/framework/widgets/SuperButtonContent.h"
#include "ui/screens/data/LeaderboardsMenuData.h"

using namespace MainMenuTest;
using Corvane::UI::SuperButtonType;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::UI::Data::Content::LeaderboardsMenuData;
using Bools = std::vector<bool>;

namespace {

TEST_F(MainMenu, OpeningSendsTheFunnelStepHidesExitAndResetsTheBoardChoice) {
    // A real board is chosen first, so reading Invalid after the opening proves a reset and not
    // just an untouched default.
    LeaderboardsMenuData::SetCurrentBoardType(ScoresSection::BossRush);
    ASSERT_NO_FATAL_FAILURE(Open());
    // The whole list is compared, so a second funnel step sent by the same opening would fail here
    // too.
    EXPECT_EQ(funnel, (std::vector<std::pair<int, std::string>>{{2, "Main menu"}}));
    EXPECT_FALSE(menu->m_exitButton->gameObject()->activeSelf());
    EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), ScoresSection::Invalid);
    EXPECT_TRUE(GoOnlineShown()) << "not signed in";
    EXPECT_FALSE(nameField->gameObject()->activeSelf()) << "no name before a sign-in";
}

TEST_F(MainMenu, LeaderboardsWaitForTheFirstPlayTutorialAlsoAfterSignIn) {
    for (bool done : {false, true}) {
        SCOPED_TRACE(done ? "tutorial done" : "new player");
        if (done) tutorials->MarkAndSaveCompleted(MainMenuScreen::FirstPlayTutorial);
        ASSERT_NO_FATAL_FAILURE(Open());
        // The third flag is the leaderboards button: {true, true, false, true} for a new player,
        // four times true once the tutorial is done.
        EXPECT_EQ(Buttons(), (Bools{true, true, done, true}));

        Base::TaskCompletionSource<void> signIn;
        (void)MainMenuScreen::AwaitSignIn(Engine::Ref<MainMenuScreen>(menu), signIn.Task());
        EXPECT_EQ(Buttons(), (Bools{false, false, false, false}));
        // The player is signed in and the event raised before the task completes, so the screen
        // finds a signed-in profile when AwaitSignIn resumes.
        SignIn("Ada");
        profiles->OnSignedInToZephron.Invoke();
        signIn.SetResult();
        Frames(1);
        EXPECT_EQ(Buttons(), (Bools{true, true, done, true}));
        EXPECT_FALSE(GoOnlineShown()) << "signed in";
        EXPECT_TRUE(nameField->gameObject()->activeSelf()) << "the name appears with the sign-in";
        EXPECT_EQ(Base::Utf16ToUtf8(nameField->m_inputField->text()), "Ada");
        menu->Close({});
        Engine::Object::Destroy(root);
        // The profiles object outlives the screen, so the flag is cleared for the second pass to
        // start signed out again.
        profiles->SetSignedInToZephron(false);
        Frames(1);
    }
}

TEST_F(MainMenu, GoingOnlineOfflineShowsTheLoadingLookThenRestoresTheMenu) {
    ASSERT_NO_FATAL_FAILURE(Open());
    menu->OnWidgetClicked(*menu->m_goOnlineButton->gameObject()->GetComponent<Vitrel::UI::SelectableWidget>());
    EXPECT_EQ(Buttons(), (Bools{false, false, false, false}));
    EXPECT_EQ(GoOnlineLook(), SuperButtonType::Loading);
    // 1.5 s falls inside the 2 s allowance and the further 1.0 s makes 2.5 s, past it; the two
    // runs bracket the moment of giving up.
    Run(1.5);
    EXPECT_TRUE(menu->SigningIn()) << "the backend is given 2 s";
    Run(1.0);
    EXPECT_FALSE(menu->SigningIn());
    EXPECT_EQ(Buttons(), (Bools{true, true, false, true}));
    EXPECT_TRUE(GoOnlineShown()) << "still offered";
    EXPECT_EQ(GoOnlineLook(), SuperButtonType::Default);
    EXPECT_FALSE(profiles->SignedInToZephron());
}

TEST_F(MainMenu, ASignInEndingWithAnErrorRestoresTheButtonsAndIsLogged) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Base::TaskCompletionSource<void> signIn;
    (void)MainMenuScreen::AwaitSignIn(Engine::Ref<MainMenuScreen>(menu), signIn.Task());
    // The exception travels through the awaited task, and its what() text must turn up at the end
    // of the logged line.
    signIn.SetException(std::make_exception_ptr(std::runtime_error("the backend went away")));
    Frames(1);
    EXPECT_EQ(Buttons(), (Bools{true, true, false, true}));
    EXPECT_EQ(GoOnlineLook(), SuperButtonType::Default);
    EXPECT_TRUE(Logged("MainMenuScreen: signing in to Zephron failed: the backend went away"));
}

// The buttons going non-interactable drop the event system's selection; a
// keyboard or pad player gets a focused button back however the sign-in ends.
TEST_F(MainMenu, ASignInEndsWithTheFocusOnAButtonThePlayerCanUse) {
    struct Case {
        const char* what;
        bool signedIn;
        const char* focused;
    };
    // This is static state that outlives the test, so a copy is kept and put back after the loop.
    const auto previous = Vitrel::Input::InputManager::LastActiveInputType;
    Vitrel::Input::InputManager::LastActiveInputType[0] = Vitrel::ActiveInputType::Controller;
    for (const Case& c : {Case{"still offline: go online stays focused", false, "GoOnlineButton"},
                          Case{"signed in: go online goes, play takes the focus", true, "PlayButton"}}) {
        SCOPED_TRACE(c.what);
        profiles->SetSignedInToZephron(false);
        ASSERT_NO_FATAL_FAILURE(Open());
        auto* group = dynamic_cast<Vitrel::UI::SelectionGroupHandler*>(menu->m_selectionHandler.get());
        ASSERT_NE(group, nullptr);
        // Focus is put on the go-online button and confirmed first; the null selection during the
        // sign-in then means focus was dropped, not that there never was one.
        group->SetSelectionTo(menu->m_goOnlineButton->gameObject()->GetComponent<Vitrel::UI::SelectableWidget>());
        Engine::EventSystem* events = Engine::EventSystem::current();
        ASSERT_EQ(events->currentSelectedGameObject(), menu->m_goOnlineButton->gameObject());

        Base::TaskCompletionSource<void> signIn;
        (void)MainMenuScreen::AwaitSignIn(Engine::Ref<MainMenuScreen>(menu), signIn.Task());
        EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "nothing to press while signing in";
        if (c.signedIn) SignIn("gamer1");
        signIn.SetResult();
        Frames(1);
        Engine::GameObject* selected = events->currentSelectedGameObject();
        EXPECT_EQ(selected ? selected->name() : "(none)", c.focused);

        menu->Close({});
        Engine::Object::DestroyImmediate(root);
        Frames(1);
    }
    Vitrel::Input::InputManager::LastActiveInputType = previous;
}

TEST_F(MainMenu, ASignInOutlivingItsScreenLeavesItAlone) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Base::TaskCompletionSource<void> signIn;
    (void)MainMenuScreen::AwaitSignIn(Engine::Ref<MainMenuScreen>(menu), signIn.Task());
    menu->Close({});
    Engine::Object::Destroy(root);
    Frames(1);
    // No expectation follows: the test passes if AwaitSignIn can resume after its screen is
    // destroyed without touching it.
    signIn.SetResult();
    Frames(1);
}

TEST_F(MainMenu, TheProfileButtonShowsWhileTheMenuHasInput) {
    struct Case {
        const char* what;
        Mirel::UI::Data::DeactivateMode mode;
        bool hidden;
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const Case& c : {Case{"covered by a popup", Mirel::UI::Data::DeactivateMode::Input, true},
                          Case{"view only", Mirel::UI::Data::DeactivateMode::View, false}}) {
        SCOPED_TRACE(c.what);
        // Activating again in each pass brings back the button that the Input case has just
        // hidden, so both modes start from a shown button.
        menu->Activate();
        EXPECT_TRUE(standInProfileButtonShown());
        menu->Deactivate(c.mode);
        EXPECT_EQ(!standInProfileButtonShown(), c.hidden);
    }
}

}  // namespace
