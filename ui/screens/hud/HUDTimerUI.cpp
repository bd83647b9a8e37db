/*
 * Shows one of two clocks, chosen when a level is created and redrawn every frame. Initialising
 * takes the controllers from the main canvas and clears both sources; activating listens for
 * LevelCreated, whose handler sets the time condition or the run timer and nulls the other. Update
 * draws whichever source is set, and hides the text and its backing when neither is.
 */
#include "ui/screens/hud/HUDTimerUI.h"

#include "engine/animation/Animation.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/MeshTextLabel.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/StatTimer.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelEndConditionTime.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/startup/IInputManager.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

void HUDTimerUI::OnInitialise(HUDMainCanvas* hudMain) {
    m_worldProgressController = hudMain->WorldProgressController();
    m_scoreController = hudMain->ScoreController();
    m_inputManager = hudMain->InputManager();
    m_gameStats = m_scoreController ? m_scoreController->GetGameStatistics() : nullptr;
    // Nothing of an earlier world is kept.
    m_levelEndConditionTime.reset();
    m_stateTimer = nullptr;
    Show(false);
}

void HUDTimerUI::OnActivateElement() {
    if (m_worldProgressController) m_worldProgressController->LevelCreated.Add({this, &HUDTimerUI::OnLevelCreated});
}

void HUDTimerUI::OnDeactivateElement() {
    if (m_worldProgressController) m_worldProgressController->LevelCreated.Remove({this, &HUDTimerUI::OnLevelCreated});
}

void HUDTimerUI::OnLevelCreated() {
    Gameplay::Levels::WorldProgressController* flow = HUDSupport::Flow(m_worldProgressController);
    Gameplay::Levels::LevelController* level = flow ? flow->CurrentLevelController() : nullptr;
    if (!level) return;
    switch (level->GameMode()) {
        case Gameplay::GameMode::TimeAttack:
        case Gameplay::GameMode::TimeAttackCoop: {
            m_stateTimer = nullptr;
            m_levelEndConditionTime = nullptr;
            const Gameplay::LevelEndController* goals = level->LevelGoalsController();
            // If there is no condition, or the first is not a time condition, the source stays
            // null and Update hides the clock.
            if (goals && !goals->GetConditions().empty())
                m_levelEndConditionTime = std::dynamic_pointer_cast<Gameplay::LevelEndConditionTime>(goals->GetConditions()[0]);
            break;
        }
        case Gameplay::GameMode::BossRush:
            m_levelEndConditionTime = nullptr;
            m_stateTimer = m_scoreController ? &m_scoreController->Timer(0) : nullptr;
            break;
        // Other modes leave both sources as they stand, which is null since OnInitialise unless an
        // earlier level set one.
        default: break;
    }
}

// Adds up the run in milliseconds, truncating each level before summing. With recorded times of
// 61.5 and 30.25 seconds and 4.5 seconds played of level index 2, it gives 61500 + 30250 + 4500 =
// 96250. The caller must have checked m_stateTimer, which is read here without a test.
int64_t HUDTimerUI::BossRushTotal() const {
    int64_t total = 0;
    size_t recorded = 0;
    if (m_gameStats) {
        for (float seconds : m_gameStats->GetLevelsTimes()) total += TimeToLong_MinSecMilsec(seconds);
        recorded = m_gameStats->GetLevelsTimes().size();
    }
    const int index = m_worldProgressController ? m_worldProgressController->LevelIndex() : 0;
    // Once the running level's own time is recorded, the index is below the count and the timer is
    // left out, so the level is not counted twice: index 2 with three recorded times adds nothing.
    // The sign test comes first because a negative index would turn into a huge size_t.
    if (index >= 0 && static_cast<size_t>(index) >= recorded)
        total += TimeToLong_MinSecMilsec(m_stateTimer->GetTime(Gameplay::StatTimer::Type::LEVEL_PLAYED));
    return total;
}

void HUDTimerUI::Update() {
    // Unbound, the world's timers and statistics may be gone already.
    Engine::MeshTextLabel* text = m_timerText.get();
    if (!text || !Initialised()) return;
    const bool game = m_inputManager && m_inputManager->GetMode() == InputMode::Game;
    Engine::Animation* pulse = m_animation.get();
    if (m_levelEndConditionTime) {
        const int64_t ms = TimeToLong_MinSecMilsec(m_levelEndConditionTime->CurrentTimer);
        text->SetText(VitrelFormatter::LongTimeToStringMonoSpaced(ms, kSpacing, false));
        Show(game);
        // Starts at 10000 ms or less and only when idle, so a running pulse is not asked to play
        // again every frame.
        if (pulse && game && ms <= kPulseFromMs && !pulse->isPlaying()) pulse->Play();
        if (pulse && !game && pulse->isPlaying()) pulse->Stop();
    } else if (m_stateTimer) {
        // Computed even while hidden, so Time() keeps up outside Game mode.
        m_time = BossRushTotal();
        text->SetText(VitrelFormatter::LongTimeToStringMonoSpaced(m_time, kSpacing, false));
        Show(game);
    } else {
        Show(false);
    }
}

void HUDTimerUI::Show(bool shown) {
    if (Engine::MeshTextLabel* text = m_timerText.get()) text->SetEnabled(shown);
    if (Engine::GameObject* back = m_darkenator.get()) back->SetActive(shown);
}

void HUDTimerUI::RegisterContentType() {
    Engine::ContentType<HUDTimerUI>("Vitrel.UI.HUDTimerUI")
        .Field("m_timerText", &HUDTimerUI::m_timerText)
        .Field("m_darkenator", &HUDTimerUI::m_darkenator)
        .Field("m_animation", &HUDTimerUI::m_animation);
}

}  // namespace Vitrel::UI
