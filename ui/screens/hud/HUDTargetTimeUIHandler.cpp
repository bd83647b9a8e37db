/*
 * Polls the run's timer on each update, drains the bar towards the next rival's time and looks up
 * another rival once that time is exceeded. The first rival is written as soon as data is there; a
 * later one is only stored until the switch clip ends and OnTargetScoreReached writes it.
 */
#include "ui/screens/hud/HUDTargetTimeUIHandler.h"

#include <algorithm>

#include "gameplay/levels/TargetTime.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "ui/screens/hud/HUDTimerUI.h"

namespace Vitrel::UI {

HUDTargetTimeUIHandler::HUDTargetTimeUIHandler(Gameplay::TargetTime* targetTime, const HUDTimerUI* timer,
                                               HUDTargetPanel panel)
    : m_targetTime(targetTime), m_timer(timer), m_panel(panel) {}

float HUDTargetTimeUIHandler::FillAmount(int64_t current, int64_t target, int64_t previous) {
    if (current <= 0 || target <= 0) return 0.0f;
    if (previous == target) return 1.0f;
    // From a previous time of 60 to a target of 100, a current time of 70 has passed 10 / 40, so
    // three quarters of the bar remain.
    const double passed = static_cast<double>(current - previous) / static_cast<double>(target - previous);
    return static_cast<float>(1.0 - std::clamp(passed, 0.0, 1.0));
}

bool HUDTargetTimeUIHandler::Unavailable() const {
    return !m_targetTime || m_targetTime->DataLoading() || m_targetTime->LoadingFailed();
}

int64_t HUDTargetTimeUIHandler::TimerTime() const { return m_timer ? m_timer->Time() : 0; }

void HUDTargetTimeUIHandler::OnActivateElement() {
    if (!m_targetTime) return;
    m_targetTime->OnShowHide.Add({this, &HUDTargetTimeUIHandler::ShowHide});
    m_targetTime->OnDataLoaded.Add({this, &HUDTargetTimeUIHandler::OnScoresLoaded});
    if (Unavailable())
        ShowHide(false);
    else
        OnScoresLoaded();
}

void HUDTargetTimeUIHandler::OnDeactivateElement() {
    if (!m_targetTime) return;
    m_targetTime->OnShowHide.Remove({this, &HUDTargetTimeUIHandler::ShowHide});
    m_targetTime->OnDataLoaded.Remove({this, &HUDTargetTimeUIHandler::OnScoresLoaded});
}

void HUDTargetTimeUIHandler::OnScoresLoaded() {
    m_currentTime = TimerTime();
    m_targetFound = GetTargetNameAndTime(m_currentTime);
    SetValueAndName();
}

bool HUDTargetTimeUIHandler::GetTargetNameAndTime(int64_t userTime) {
    if (Unavailable()) return false;
    const Gameplay::TargetEntry next = m_targetTime->GetNameAndTime(true, userTime);
    // The bar's start moves only when the rival changes, so loading the same rival again doesn't
    // reset it to that rival's own time.
    if (next.Score != m_currentTarget.Score) m_previousTargetTime = m_currentTarget.Score;
    m_currentTarget = next;
    return m_currentTarget.Name && !m_currentTarget.Name->empty() && m_currentTarget.Score > 0;
}

void HUDTargetTimeUIHandler::SetValueAndName() {
    // A found target has a non-empty name, which makes the dereference below valid.
    if (m_targetFound)
        m_panel.SetValueAndName(*m_currentTarget.Name,
                                VitrelFormatter::LongTimeToStringMonoSpaced(m_currentTarget.Score, kSpacing, false));
    ShowHide(m_targetFound);
}

void HUDTargetTimeUIHandler::OnUpdate() {
    // While the clip plays, the bar and the lookup both wait, because the new rival's text isn't
    // on the panel yet.
    if (!m_targetFound || m_panel.SwitchPlaying()) return;
    m_currentTime = TimerTime();
    m_panel.SetFill(FillAmount(m_currentTime, m_currentTarget.Score, m_previousTargetTime));
    // A time equal to the rival's has not passed it yet.
    if (m_currentTime <= m_currentTarget.Score) return;
    m_targetFound = GetTargetNameAndTime(m_currentTime);
    if (m_targetFound)
        m_panel.PlaySwitch();
    else
        ShowHide(false);
}

}  // namespace Vitrel::UI
