/*
 * Runs the pause menu from opening to destruction. OnIniting locks input and sets the buttons by
 * tutorial progress; OnSetContext then names the world and starts the wait that unlocks input.
 * OnIniting has to come first, because it stores the input manager and the skip widget that the
 * wait uses. Button presses go through DoAction to the action sets of the content.
 */
#include "ui/menus/pause/PauseScreen.h"

#include "core/Log.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/levels/WorldProgressController.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/IInputManager.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Vitrel::UI {

namespace {

using Gameplay::GameMode;

// The modes that play authored levels name the level as well.
constexpr bool ShowsLevelTitle(GameMode mode) {
    return mode == GameMode::Classic || mode == GameMode::Bonus || mode == GameMode::BossRush;
}

// With no tutorial manager this is false, the same as an unfinished tutorial: restart hidden,
// leaderboards not interactable, skip button shown.
bool FirstPlayDone() {
    return Corvane::Tutorial::TutorialManager::Exists() &&
           Corvane::Tutorial::TutorialManager::Instance()->IsTutorialFinished(PauseScreen::FirstPlayTutorial);
}

// Unlocks input when the wait ends, however it ends.
struct UnlockOnExit {
    // Not owned. Null when the content gave no input manager, and then there was no lock to
    // release.
    IInputManager* input;
    ~UnlockOnExit() {
        if (input) input->SetSystemInputLock(false);
    }
};

}  // namespace

void PauseScreen::OnIniting(std::shared_ptr<Data::Content::PauseContentData> data) {
    m_inputManager = data && data->UIContext() ? data->UIContext()->InputManager() : nullptr;
    // Locked before the base sets the screen up, so input is already off during that work. The
    // wait started in OnSetContext releases it.
    if (m_inputManager) m_inputManager->SetSystemInputLock(true);
    AGenericScreen::OnIniting(data);

    const bool done = FirstPlayDone();
    // Null data counts as not gameplay. During a cinematic, restart stays hidden even when the
    // first play is done.
    const bool gameplay = data && data->PauseContext() == Data::Content::PauseType::Gameplay;
    if (Engine::GameObject* restart = m_restartButton.get()) restart->SetActive(gameplay && done);
    if (Corvane::UI::SuperButton* leaderboards = m_leaderboardsButton.get()) leaderboards->SetInteractable(done);
    if (Engine::GameObject* skip = m_skipTutorialButton.get()) {
        skip->SetActive(!done);
        if (!done) {
            // Not focusable in the frame that opened the pause.
            m_skipTutorialWidget = Engine::Ref<SelectableWidget>(skip->GetComponent<SelectableWidget>());
            if (SelectableWidget* widget = m_skipTutorialWidget.get()) widget->SetEnabled(false);
        }
    }
}

void PauseScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    AGenericScreen::OnSetContext(context);
    // The latest screen to get its context becomes the instance, replacing an earlier one.
    s_instance = this;
    const Actions::UIActionsContext* actions = m_contentData ? m_contentData->UIContext().get() : nullptr;
    // The cast gives null for a session of another type; each step after it passes null on, so
    // every gap ends in the branch without a world.
    auto* session = actions ? dynamic_cast<Gameplay::GameplaySessionController*>(actions->GameplaySessionController())
                            : nullptr;
    Gameplay::Levels::WorldProgressController* progress = session ? session->ProgressController() : nullptr;
    const Gameplay::WorldData* world = progress ? progress->CurrentWorldData() : nullptr;
    if (!world) {
        // Paused with no world running: nothing to name.
        Corvane::Core::Log::Warning(LogID::UI(), "PauseScreen: no running world to name");
        UpdatePauseWorldInfo({}, {});
    } else {
        const auto& level = progress->CurrentLevelData();
        SetLabel(m_worldHint.get(), world->WorldName());
        // The && binds before the ?:, so the title needs both a fitting mode and a level. A
        // Classic world with no level data gives an empty string, which hides the label.
        SetLabel(m_waveHint.get(), ShowsLevelTitle(world->GameMode()) && level ? level->Title() : std::string());
    }
    (void)UnlockInputAfterDelay(Engine::Ref<PauseScreen>(this), m_inputManager);
}

// Static, with its arguments copied into the coroutine, so nothing here touches a destroyed screen
// through this.
Base::Task<void> PauseScreen::UnlockInputAfterDelay(Engine::Ref<PauseScreen> screen, IInputManager* input) {
    co_await Base::Task<void>::WaitForEndOfFrame();
    // From the end of the frame on, every way out unlocks. A wait dropped
    // unfinished (the application going) leaves the input service alone:
    // it may already be gone.
    UnlockOnExit unlock{input};
    // The unlock guard is destroyed after this block, so the skip button can take focus before
    // input comes back.
    if (PauseScreen* s = screen.get()) {
        if (SelectableWidget* widget = s->m_skipTutorialWidget.get()) {
            Engine::GameObject* button = s->m_skipTutorialButton.get();
            // The button may have been hidden during the wait; its widget then stays disabled.
            widget->SetEnabled(button && button->activeSelf());
        }
    }
}

void PauseScreen::UpdatePauseWorldInfo(const std::string& worldHint, const std::string& waveHint) {
    SetLabel(m_worldHint.get(), worldHint);
    SetLabel(m_waveHint.get(), waveHint);
}

// An empty key disables the label and leaves its old text in place; a later non-empty key enables
// it again.
void PauseScreen::SetLabel(VitrelLocaliseSmartText* label, const std::string& key) {
    if (!label) return;
    label->SetEnabled(!key.empty());
    if (!key.empty()) label->SetText(key);
}

void PauseScreen::DoAction(const std::string& name) {
    const Data::Content::GenericContentData::ActionSet* set = m_contentData ? m_contentData->GetActionSet(name) : nullptr;
    if (!set) {
        // A content error: the button does nothing rather than something else.
        Corvane::Core::Log::Error(LogID::UI(), "PauseScreen: no action set named {0}", name);
        return;
    }
    set->Do();
}

void PauseScreen::OnDestroy() {
    // A newer pause screen may already have taken the instance, and an older one going away must
    // not clear it.
    if (s_instance == this) s_instance = nullptr;
    AGenericScreen::OnDestroy();
}

}  // namespace Vitrel::UI
