#pragma once
// The main menu: its buttons run the content's action sets like any generic
// screen, with three additions: "GoOnline" signs the player in to the
// backend through the profile manager while the buttons wait, the
// platform's profile button shows while the menu has input, and the
// leaderboards button stays disabled until the first-play tutorial is done.
// When a sign-in ends the focus comes back to a usable button.
#include <memory>
#include <string>

#include "base/Task.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/screens/generic/GenericScreen.h"

namespace Vitrel::UI {

class MainMenuScreen final : public Engine::Cloneable<MainMenuScreen, GenericScreen> {
public:
    static constexpr const char* FirstPlayTutorial = "FirstTimePlayWave06";

    void Activate() override;
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;

    // Signs in through the profile manager, started without being awaited.
    void SignInToZephron();
    // The buttons wait while `signIn` runs and come back however it ends (an
    // error is logged). Holds the screen by reference: a screen gone
    // meanwhile is left alone.
    static Base::Task<void> AwaitSignIn(Engine::Ref<MainMenuScreen> screen, Base::Task<void> signIn);
    bool SigningIn() const { return m_signingIn; }

    // Authored.
    Engine::Ref<Corvane::UI::SuperButton> m_playButton;
    Engine::Ref<Corvane::UI::SuperButton> m_settingsButton;
    Engine::Ref<Corvane::UI::SuperButton> m_leaderboardsButton;
    Engine::Ref<Corvane::UI::SuperButton> m_goOnlineButton;
    Engine::Ref<Corvane::UI::SuperButton> m_exitButton;

protected:
    void OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) override;
    void DoAction(const std::string& name) override;

private:
    // The buttons while a sign-in runs, and back as they were when it ends.
    void ShowSigningIn();
    void RestoreButtons();
    // The focus back on a button the player can use.
    void RestoreFocus();
    void UpdateLeaderboardsButton();
    void UpdateGoOnlineButton();

    bool m_signingIn = false;
};

}  // namespace Vitrel::UI
