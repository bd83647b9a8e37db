/*
 * Runs the main menu around a single sign-in state. OnIniting sets the buttons up, and DoAction
 * keeps "GoOnline" for itself and passes other actions on to GenericScreen. A sign-in goes from
 * SignInToZephron to ShowSigningIn, which sets m_signingIn and disables the buttons, and then to
 * AwaitSignIn, whose scope guard calls RestoreButtons when the wait is over. The button updates
 * ask the tutorial and profile managers afresh each time, so they follow whatever the sign-in
 * changed.
 */
#include "ui/menus/mainmenu/MainMenuScreen.h"

#include <exception>

#include "core/Log.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/ScoresSection.h"
#include "platform/profiles/MultiProfileManager.h"
#include "shell/platform/AnalyticsUtils.h"
#include "shell/startup/IRumbleController.h"
#include "ui/framework/widgets/SuperButtonContent.h"
#include "ui/menus/title/FunnelSteps.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/screens/data/LeaderboardsMenuData.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/generic/SelectionGroupHandler.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Vitrel::UI {

namespace {

// A missing tutorial manager counts as not finished, which leaves the leaderboards button
// disabled.
bool FirstPlayDone() {
    return Corvane::Tutorial::TutorialManager::Exists() &&
           Corvane::Tutorial::TutorialManager::Instance()->IsTutorialFinished(MainMenuScreen::FirstPlayTutorial);
}

bool SignedIn() { return MultiProfileManager::Exists() && MultiProfileManager::Instance()->SignedInToZephron(); }

void SetInteractable(Corvane::UI::SuperButton* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Puts the look back on whatever leaves the sign-in, error or not.
struct RestoreOnExit {
    Engine::Ref<MainMenuScreen> screen;
    std::function<void(MainMenuScreen&)> restore;
    // The screen is looked up here and not earlier, because it may have been destroyed while the
    // coroutine was suspended.
    ~RestoreOnExit() {
        if (MainMenuScreen* s = screen.get()) restore(*s);
    }
};

}  // namespace

void MainMenuScreen::OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) {
    GenericScreen::OnIniting(data);
    if (data && data->UIContext())
        if (IRumbleController* rumble = data->UIContext()->RumbleController()) rumble->Pause();
    UpdateLeaderboardsButton();
    // The leaderboards screen opened from here starts on its own board.
    Data::Content::LeaderboardsMenuData::SetCurrentBoardType(Gameplay::ScoresSection::Invalid);
    if (Corvane::UI::SuperButton* goOnline = m_goOnlineButton.get()) goOnline->gameObject()->SetActive(!SignedIn());
    if (Corvane::UI::SuperButton* exit = m_exitButton.get()) exit->gameObject()->SetActive(false);
    AnalyticsUtils::SendFunnelEvent(FunnelSteps::MainMenu);
}

void MainMenuScreen::Activate() {
    GenericScreen::Activate();
    if (MultiProfileManager::Exists()) MultiProfileManager::Instance()->ShowProfileMenu();
}

void MainMenuScreen::Deactivate(Mirel::UI::Data::DeactivateMode mode) {
    GenericScreen::Deactivate(mode);
    // A deactivation without the Input flag leaves the profile button showing.
    if (HasFlag(mode, Mirel::UI::Data::DeactivateMode::Input) && MultiProfileManager::Exists())
        MultiProfileManager::Instance()->HideProfileMenu();
}

void MainMenuScreen::DoAction(const std::string& name) {
    if (name == "GoOnline") {
        SignInToZephron();
        return;
    }
    // "Play" hides the profile button first and then still runs the content's actions through the
    // base class.
    if (name == "Play" && MultiProfileManager::Exists()) MultiProfileManager::Instance()->HideProfileMenu();
    GenericScreen::DoAction(name);
}

void MainMenuScreen::SignInToZephron() {
    // One sign-in at a time: the go-online button is disabled meanwhile.
    if (m_signingIn) return;
    // The flag is set before the profile manager is called, so a second request arriving during
    // that call returns at the check above.
    ShowSigningIn();
    (void)AwaitSignIn(Engine::Ref<MainMenuScreen>(this), MultiProfileManager::Instance()->SignInToZephron());
}

Base::Task<void> MainMenuScreen::AwaitSignIn(Engine::Ref<MainMenuScreen> screen, Base::Task<void> signIn) {
    // SignInToZephron has already shown the waiting look; this covers a caller that starts the
    // coroutine directly.
    if (MainMenuScreen* menu = screen.get(); menu && !menu->m_signingIn) menu->ShowSigningIn();
    // Declared outside the try block, so it is destroyed after the catch has logged. An exception
    // that is not a std::exception skips the log but still brings the buttons back on its way out.
    RestoreOnExit restore{screen, [](MainMenuScreen& s) { s.RestoreButtons(); }};
    try {
        co_await signIn;
    } catch (const std::exception& e) {
        Corvane::Core::Log::Error(LogID::UI(), "MainMenuScreen: signing in to Zephron failed: {0}", e.what());
    }
}

void MainMenuScreen::ShowSigningIn() {
    m_signingIn = true;
    // The exit button is not in the list because OnIniting hides it.
    for (auto* button : {m_playButton.get(), m_settingsButton.get(), m_leaderboardsButton.get(), m_goOnlineButton.get()})
        SetInteractable(button, false);
    if (Corvane::UI::SuperButton* goOnline = m_goOnlineButton.get()) goOnline->SetType(Corvane::UI::SuperButtonType::Loading);
}

// The leaderboards button goes through its own update so that a sign-in cannot enable it before
// the tutorial is done. Focus comes last, since it depends on whether the go-online button is
// still active.
void MainMenuScreen::RestoreButtons() {
    m_signingIn = false;
    SetInteractable(m_playButton.get(), true);
    SetInteractable(m_settingsButton.get(), true);
    UpdateLeaderboardsButton();
    UpdateGoOnlineButton();
    RestoreFocus();
}

void MainMenuScreen::RestoreFocus() {
    // The buttons that went non-interactable dropped the event system's
    // selection; the focused one takes it back, or the first button when it
    // is gone (go online, once signed in).
    auto* group = dynamic_cast<SelectionGroupHandler*>(m_selectionHandler.get());
    if (!group) return;
    SelectableWidgetBase* focused = group->SelectedWidget();
    // After a successful sign-in the go-online button is inactive, so if it had the focus the
    // default index takes over. After a failed one it is active again and stays the focused
    // widget.
    if (!focused || !focused->isActiveAndEnabled()) group->SetSelectedIndex(group->GetDefaultSelectionIndex());
    else if (group->ShowsSelection()) focused->SetSelectionActive(true);
}

void MainMenuScreen::UpdateLeaderboardsButton() { SetInteractable(m_leaderboardsButton.get(), FirstPlayDone()); }

void MainMenuScreen::UpdateGoOnlineButton() {
    Corvane::UI::SuperButton* goOnline = m_goOnlineButton.get();
    if (!goOnline) return;
    goOnline->gameObject()->SetActive(!SignedIn());
    goOnline->SetInteractable(true);
    goOnline->SetType(Corvane::UI::SuperButtonType::Default);
}

}  // namespace Vitrel::UI
