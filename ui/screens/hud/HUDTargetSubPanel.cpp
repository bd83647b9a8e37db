/*
 * Shows a rival's score or time on a digit counter, with the name going to the one label both
 * halves share through their parent. The time half looks up its rival during Init, while the score
 * half only stores its source there and gets its values through SetValueAndName.
 */
#include "ui/screens/hud/HUDTargetSubPanel.h"

#include <cstdint>
#include <limits>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/levels/TargetScore.h"
#include "gameplay/levels/TargetTime.h"
#include "ui/screens/hud/HUDPanelSupport.h"
#include "ui/screens/hud/HUDScore.h"
#include "ui/screens/hud/HUDTarget.h"

namespace Vitrel::UI {

void HUDTargetSubPanel::ShowHide(bool show, bool withName) {
    m_showing = show;
    // With withName false the shared label is left untouched, so one half can hide while the other
    // still shows its rival.
    if (withName && m_parent)
        if (HUDPlayerName* name = m_parent->PlayerName()) name->ShowHide(show);
    gameObject()->SetActive(show);
}

void HUDTargetSubPanel::SetName(const std::string& name) {
    if (HUDPlayerName* label = m_parent ? m_parent->PlayerName() : nullptr) label->SetText(name);
}

void HUDTargetScore::Init(Gameplay::GameMode mode, Gameplay::TargetScore* targetScore) {
    m_targetScore = targetScore;
    if (mode == Gameplay::GameMode::BossRush) ShowHide(false, true);
}

void HUDTargetScore::SetValueAndName(int64_t value, const std::string& name, bool force) {
    SetName(name);
    PointCounterMesh* counter = m_counter.get();
    if (!counter) return;
    counter->SetValue(value, force);
    // The background's pose depends on how many digits are active, so the counter has to take the
    // new value first.
    HUDPanel::Restart(m_animator, HUDPanel::Hash("BgScale"), 0, HUDScore::BackgroundTime(counter->AmountOfDigitsActive()));
    Engine::Debug::Log("Target name = " + name + "    Score = " + std::to_string(value), this);
}

void HUDTargetTime::Init(Gameplay::GameMode mode, Gameplay::TargetTime* targetTime) {
    m_targetTime = targetTime;
    if (mode != Gameplay::GameMode::BossRush) return;
    // The rival just above any time: while nothing is loaded there is none,
    // and the half starts hidden with the name.
    const Gameplay::TargetEntry rival =
        m_targetTime ? m_targetTime->GetNameAndTime(true, std::numeric_limits<int64_t>::max()) : Gameplay::TargetEntry{};
    // A score of -1 marks an entry without a rival, even if it carries a name.
    const bool found = rival.Name.has_value() && rival.Score != -1;
    if (found) SetValueAndName(rival.Score, *rival.Name, false);
    // The values are written before showing, and a missing rival hides the name along with the
    // counter.
    ShowHide(found, true);
}

void HUDTargetTime::SetValueAndName(int64_t time, const std::string& name, bool force) {
    SetName(name);
    if (PointCounterMesh* counter = m_counter.get()) counter->SetValue(time, force);
    Engine::Debug::Log("Target name = " + name + "    time = " + std::to_string(time), this);
}

}  // namespace Vitrel::UI
