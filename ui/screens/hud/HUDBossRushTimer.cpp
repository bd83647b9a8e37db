/*
 * Feeds the total played time to a counter on each update, and hides its content if the first
 * level built is not in boss rush mode. Init keeps the address of the score controller's timer, so
 * Unbind must run before that timer goes away. Without a timer, Update leaves the counter
 * untouched.
 */
#include "ui/screens/hud/HUDBossRushTimer.h"

#include "gameplay/data/WorldData.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/StatTimer.h"
#include "gameplay/entities/WorldProgressController.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDPanelSupport.h"

namespace Vitrel::UI {

void HUDBossRushTimer::Init(Gameplay::IScoreController* scoreController,
                            Gameplay::WorldProgressController* progressController) {
    m_progressController = progressController;
    if (m_progressController) m_progressController->LevelCreated.Add({this, &HUDBossRushTimer::OnLevelCreated});
    m_timer = scoreController ? &scoreController->Timer(0) : nullptr;
    const bool bossRush = HUDSupport::LevelMode(progressController, nullptr) == Gameplay::GameMode::BossRush;
    // Outside boss rush the counter starts at 0 rather than at the time already played.
    if (PointCounterMesh* counter = m_counter.get()) counter->Set(bossRush ? PlayedMilliseconds() : 0);
}

int64_t HUDBossRushTimer::PlayedMilliseconds() const {
    return m_timer ? VitrelFormatter::TimeToLong_MinSecMilsec(m_timer->GetTime(Gameplay::StatTimer::Type::TOTAL_PLAYED))
                   : 0;
}

void HUDBossRushTimer::OnLevelCreated() {
    // Removes itself so that the mode is judged once per Init. The pointer needs no check, as the
    // subscription is made only when it is set.
    m_progressController->LevelCreated.Remove({this, &HUDBossRushTimer::OnLevelCreated});
    if (HUDSupport::LevelMode(m_progressController, nullptr) != Gameplay::GameMode::BossRush)
        HUDPanel::SetContentShown(*this, false);
}

void HUDBossRushTimer::Update() {
    if (PointCounterMesh* counter = m_counter.get(); counter && m_timer) counter->SetValueQuick(PlayedMilliseconds(), true);
}

void HUDBossRushTimer::Unbind() {
    if (m_progressController) m_progressController->LevelCreated.Remove({this, &HUDBossRushTimer::OnLevelCreated});
    m_progressController = nullptr;
    m_timer = nullptr;
}

}  // namespace Vitrel::UI
