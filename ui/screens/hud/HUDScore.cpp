/*
 * Feeds the score to a digit counter and fits the background to the digits shown. The first value
 * from Init and both score events pass through SetValue, while LevelCreated is heard once, to hide
 * the content in a boss rush. Unbind undoes Init and clears both pointers, so a second call finds
 * nothing to do.
 */
#include "ui/screens/hud/HUDScore.h"

#include "engine/runtime/Debug.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDPanelSupport.h"

namespace Vitrel::UI {

void HUDScore::Init(Gameplay::IScoreController* scoreController, Gameplay::WorldProgressController* progressController) {
    m_scoreController = scoreController;
    m_progressController = progressController;
    if (m_scoreController) {
        m_scoreController->AddTotalScoreChanged({this, &HUDScore::OnTotalScoreChanged});
        m_scoreController->AddScoreViewTypeChanged({this, &HUDScore::OnScoreViewTypeChanged});
        // The events report changes only, so the score already standing has to be put in here.
        SetValue(Current(), false);
    }
    if (m_progressController) m_progressController->LevelCreated.Add({this, &HUDScore::OnLevelCreated});
}

int64_t HUDScore::Current() const {
    if (!m_scoreController) return 0;
    // Any view type other than Mode falls to the world's own score.
    return m_scoreController->CurrentScoreViewType() == Gameplay::ScoreViewType::Mode
               ? m_scoreController->GetTotalScoreCount()
               : m_scoreController->GetWorldScoreCount();
}

void HUDScore::OnScoreViewTypeChanged() { SetValue(Current(), true); }

void HUDScore::SetValue(int64_t value, bool force) {
    PointCounterMesh* counter = m_scoreCounter.get();
    if (!counter) return;
    counter->SetValue(value, force);
    // Has to follow the counter's update, as the digit count belongs to the new value. Five active
    // digits give 4/15, so the clip stands at about 0.27 of its length.
    HUDPanel::Restart(m_animator, HUDPanel::Hash("BgScale"), 0, BackgroundTime(counter->AmountOfDigitsActive()));
}

void HUDScore::OnLevelCreated() {
    // Only the first built level decides.
    m_progressController->LevelCreated.Remove({this, &HUDScore::OnLevelCreated});
    const Gameplay::GameMode mode = HUDSupport::LevelMode(m_progressController, nullptr);
    Engine::Debug::Log(std::string("Created. ") + Gameplay::ToString(mode), this);
    if (mode == Gameplay::GameMode::BossRush) HUDPanel::SetContentShown(*this, false);
}

void HUDScore::Unbind() {
    if (m_scoreController) {
        m_scoreController->RemoveTotalScoreChanged({this, &HUDScore::OnTotalScoreChanged});
        m_scoreController->RemoveScoreViewTypeChanged({this, &HUDScore::OnScoreViewTypeChanged});
    }
    // OnLevelCreated may have removed this already, so Remove has to accept a listener that is no
    // longer there.
    if (m_progressController) m_progressController->LevelCreated.Remove({this, &HUDScore::OnLevelCreated});
    m_scoreController = nullptr;
    m_progressController = nullptr;
}

}  // namespace Vitrel::UI
