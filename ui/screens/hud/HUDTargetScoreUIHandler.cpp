/*
 * Keeps the rival panel in step with the player's score. Activation, loaded data and a changed
 * score view look up the next rival, while a score change either moves the bar or, once the rival
 * is reached, makes that rival the bar's new start and looks up another. A first rival is written
 * at once; a later one waits for the switch clip, after which OnTargetScoreReached writes it.
 */
#include "ui/screens/hud/HUDTargetScoreUIHandler.h"

#include <algorithm>

#include "gameplay/entities/IScoreController.h"
#include "gameplay/levels/TargetScore.h"
#include "gameplay/levels/WorldController.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace Vitrel::UI {

HUDTargetScoreUIHandler::HUDTargetScoreUIHandler(const Gameplay::WorldController* world,
                                                 Gameplay::IScoreController* scoreController,
                                                 Gameplay::TargetScore* targetScore, HUDTargetPanel panel)
    : m_world(world), m_scoreController(scoreController), m_targetScore(targetScore), m_panel(panel) {}

float HUDTargetScoreUIHandler::SetProgressFillAmount(int64_t current, int64_t target, int64_t previous) {
    // The last test also keeps the division below from dividing by zero.
    if (current == 0 || target == 0 || previous == target) return 0.0f;
    // With the last rival at 1000, the next at 3000 and the player at 1500, this is 500 / 2000, a
    // quarter of the bar. Before any rival is passed, previous is -1, so the bar starts
    // practically at zero.
    const double fill = static_cast<double>(current - previous) / static_cast<double>(target - previous);
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

int64_t HUDTargetScoreUIHandler::ViewScore() const {
    if (!m_scoreController) return 0;
    return m_scoreController->CurrentScoreViewType() == Gameplay::ScoreViewType::Mode
               ? m_scoreController->GetTotalScoreCount()
               : m_scoreController->GetWorldScoreCount();
}

bool HUDTargetScoreUIHandler::Unavailable() const {
    return !m_targetScore || m_targetScore->DataLoading() || m_targetScore->LoadingFailed();
}

void HUDTargetScoreUIHandler::OnActivateElement() {
    if (m_targetScore) {
        m_targetScore->OnShowHide.Add({this, &HUDTargetScoreUIHandler::ShowHide});
        m_targetScore->OnDataLoaded.Add({this, &HUDTargetScoreUIHandler::FindNextTarget});
    }
    if (m_scoreController) {
        m_scoreController->AddTotalScoreChanged({this, &HUDTargetScoreUIHandler::OnScoreChanged});
        m_scoreController->AddScoreViewTypeChanged({this, &HUDTargetScoreUIHandler::OnScoreViewTypeChanged});
    }
    // The score must be current before FindNextTarget, which looks for a rival by it and measures
    // the bar from it.
    m_currentScore = ViewScore();
    if (Unavailable())
        ShowHide(false);
    else
        FindNextTarget();
}

void HUDTargetScoreUIHandler::OnDeactivateElement() {
    if (m_targetScore) {
        m_targetScore->OnShowHide.Remove({this, &HUDTargetScoreUIHandler::ShowHide});
        m_targetScore->OnDataLoaded.Remove({this, &HUDTargetScoreUIHandler::FindNextTarget});
    }
    if (m_scoreController) {
        m_scoreController->RemoveTotalScoreChanged({this, &HUDTargetScoreUIHandler::OnScoreChanged});
        m_scoreController->RemoveScoreViewTypeChanged({this, &HUDTargetScoreUIHandler::OnScoreViewTypeChanged});
    }
}

bool HUDTargetScoreUIHandler::GetTargetNameAndScore() {
    if (!m_targetScore) return false;
    // World scores are compared only in classic mode with the world view chosen; otherwise the
    // lookup is for mode totals.
    const bool worldWanted = m_world && m_world->GameMode() == Gameplay::GameMode::Classic && m_scoreController &&
                             m_scoreController->CurrentScoreViewType() == Gameplay::ScoreViewType::World;
    // The stored target is replaced even when the lookup yields nothing usable, so callers must go
    // by the returned bool.
    m_currentTarget = m_targetScore->GetNameAndScore(true, worldWanted, m_currentScore);
    return m_currentTarget.Name && !m_currentTarget.Name->empty() && m_currentTarget.Score > 0;
}

void HUDTargetScoreUIHandler::WriteRival() {
    m_panel.SetValueAndName(m_currentTarget.Name.value_or(std::string()),
                            VitrelFormatter::ToCommaSeparatedThousands(m_currentTarget.Score));
    m_panel.SetFill(SetProgressFillAmount(m_currentScore, m_currentTarget.Score, m_previousTargetScore));
}

void HUDTargetScoreUIHandler::FindNextTarget() {
    if (!GetTargetNameAndScore()) {
        ShowHide(false);
        return;
    }
    ShowHide(true);
    // A previous score of -1 means no rival has been passed, so there is nothing to switch from. A
    // player who holds the high score also gets the text at once, without the clip.
    if (m_previousTargetScore < 0 || m_targetScore->UserHasHighScore()) {
        WriteRival();
        return;
    }
    // A rival was just passed: the clip's end writes the next one.
    m_panel.PlaySwitch();
}

void HUDTargetScoreUIHandler::OnScoreChanged(int64_t score) {
    m_currentScore = score;
    if (Unavailable()) return;
    // Equalling the rival counts as passing: at 5000 against 5000, the previous score becomes 5000
    // and the next rival is looked up.
    if (score >= m_currentTarget.Score) {
        if (m_targetScore->UserHasHighScore()) {
            // With the high score held, the panel shows the player's own rising score beside the
            // stored name, and the bar stays full.
            m_panel.SetValueAndName(m_currentTarget.Name.value_or(std::string()),
                                    VitrelFormatter::ToCommaSeparatedThousands(score));
            m_panel.SetFill(1.0f);
        } else {
            m_previousTargetScore = m_currentTarget.Score;
            FindNextTarget();
        }
    } else if (!m_panel.SwitchPlaying()) {
        m_panel.SetFill(SetProgressFillAmount(m_currentScore, m_currentTarget.Score, m_previousTargetScore));
    }
}

void HUDTargetScoreUIHandler::OnScoreViewTypeChanged() {
    m_currentScore = ViewScore();
    if (!Unavailable()) FindNextTarget();
}

void HUDTargetScoreUIHandler::OnTargetScoreReached() { WriteRival(); }

}  // namespace Vitrel::UI
