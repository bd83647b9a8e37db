/*
 * Feeds a countdown counter from the time condition that ends a time-attack level. Init waits for
 * the next level to be created; the handler then either hides the panel or finds the condition,
 * and from there Update copies its timer into the counter each frame. The condition is held
 * weakly, so the display stops changing once the level lets it go.
 */
#include "ui/screens/hud/HUDTimeAttackTimer.h"

#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelEndConditionTime.h"
#include "gameplay/levels/LevelEndController.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDPanelSupport.h"

namespace Vitrel::UI {

void HUDTimeAttackTimer::Init(Gameplay::WorldProgressController* progressController) {
    m_progressController = progressController;
    if (m_progressController) m_progressController->LevelCreated.Add({this, &HUDTimeAttackTimer::OnLevelCreated});
}

void HUDTimeAttackTimer::OnLevelCreated() {
    // One level is enough: the handler removes itself, so later levels neither restart the clip
    // nor rebind the condition.
    m_progressController->LevelCreated.Remove({this, &HUDTimeAttackTimer::OnLevelCreated});
    if (!Gameplay::GameModeExtensions::IsTimeAttack(HUDSupport::LevelMode(m_progressController, nullptr))) {
        HUDPanel::SetContentShown(*this, false);
        return;
    }
    if (Engine::Animator* animator = m_animator.get()) animator->Play("Countdown", 1, 0.0f);
    auto* level = dynamic_cast<Gameplay::Levels::LevelController*>(HUDSupport::Level(m_progressController));
    Gameplay::LevelEndController* goals = level ? level->LevelGoalsController() : nullptr;
    // Only the first condition is looked at; if it is of another type the cast gives null and
    // Update leaves the counter alone.
    if (goals && !goals->GetConditions().empty())
        m_levelEndConditionTime = std::dynamic_pointer_cast<Gameplay::LevelEndConditionTime>(goals->GetConditions().front());
}

void HUDTimeAttackTimer::Update() {
    const std::shared_ptr<Gameplay::LevelEndConditionTime> time = m_levelEndConditionTime.lock();
    if (!time) return;
    if (PointCounterMesh* counter = m_counter.get())
        counter->SetValueQuick(VitrelFormatter::TimeToLong_MinSecMilsec(time->CurrentTimer), false);
}

void HUDTimeAttackTimer::Unbind() {
    if (m_progressController) m_progressController->LevelCreated.Remove({this, &HUDTimeAttackTimer::OnLevelCreated});
    m_progressController = nullptr;
    m_levelEndConditionTime.reset();
}

}  // namespace Vitrel::UI
