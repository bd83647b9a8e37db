/*
 * Shows one object for the power-up kind running on an endless level, following that level through
 * the world's progress events. Two phases take turns: waiting for LevelCreated, then, on an
 * endless level, hearing its kind changes until LevelEnded returns to the wait. Init starts the
 * first wait, and Unbind leaves the subscriptions and clears both pointers.
 */
#include "ui/screens/hud/HUDPowerupTimer.h"

#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/EndlessLevelController.h"
#include "ui/screens/hud/HUDElementSupport.h"

namespace Vitrel::UI {

void HUDPowerupTimer::Init(Gameplay::WorldProgressController* progressController) {
    m_progressController = progressController;
    if (m_progressController) m_progressController->LevelCreated.Add({this, &HUDPowerupTimer::OnLevelCreated});
}

void HUDPowerupTimer::OnLevelCreated() {
    // Only an endless level brings power-up kinds; any other level ends the
    // indicator's interest for the rest of the world.
    m_progressController->LevelCreated.Remove({this, &HUDPowerupTimer::OnLevelCreated});
    // The cast is the mode test: it gives null for a level of another type, and for no level at
    // all.
    m_endlessLevelController = dynamic_cast<Gameplay::Levels::EndlessLevelController*>(HUDSupport::Level(m_progressController));
    if (!m_endlessLevelController) return;
    m_endlessLevelController->CurrentPowerupTypeChanged.Add({this, &HUDPowerupTimer::OnCurrentPowerupChanged});
    m_progressController->LevelEnded.Add({this, &HUDPowerupTimer::OnLevelEnded});
}

void HUDPowerupTimer::OnLevelEnded() {
    if (m_endlessLevelController)
        m_endlessLevelController->CurrentPowerupTypeChanged.Remove({this, &HUDPowerupTimer::OnCurrentPowerupChanged});
    m_endlessLevelController = nullptr;
    m_progressController->LevelEnded.Remove({this, &HUDPowerupTimer::OnLevelEnded});
    // Takes up again the wait that OnLevelCreated dropped, so the next level is looked at too.
    m_progressController->LevelCreated.Add({this, &HUDPowerupTimer::OnLevelCreated});
}

void HUDPowerupTimer::OnCurrentPowerupChanged(std::optional<Gameplay::PowerupType> kind) {
    // All four go dark first, so a change straight from one kind to another does not leave the old
    // object showing beside the new one.
    for (const auto& object : {m_modifierUnstopaball, m_modifierManuveraball, m_modifierS, m_modifier2x})
        if (object) object->SetActive(false);
    if (!kind) return;
    const Engine::Ref<Engine::GameObject>* shown = nullptr;
    switch (*kind) {
        case Gameplay::PowerupType::Node_PUUltimate_001: shown = &m_modifierUnstopaball; break;
        case Gameplay::PowerupType::Node_PUSharded_001: shown = &m_modifierManuveraball; break;
        case Gameplay::PowerupType::Node_PUOMGBEES_001: shown = &m_modifierS; break;
        case Gameplay::PowerupType::Node_PUMultiplier_001: shown = &m_modifier2x; break;
        default: return;  // extra ball and power: nothing to show
    }
    if (*shown) (*shown)->SetActive(true);
    if (Engine::Animator* animator = m_animator.get()) animator->Play(kLoopState, 0, 0.0f);
}

void HUDPowerupTimer::Unbind() {
    // Set only between an endless level's creation and its end, so it also tells whether there is
    // a level to leave.
    if (m_endlessLevelController)
        m_endlessLevelController->CurrentPowerupTypeChanged.Remove({this, &HUDPowerupTimer::OnCurrentPowerupChanged});
    if (m_progressController) {
        m_progressController->LevelCreated.Remove({this, &HUDPowerupTimer::OnLevelCreated});
        m_progressController->LevelEnded.Remove({this, &HUDPowerupTimer::OnLevelEnded});
    }
    m_endlessLevelController = nullptr;
    m_progressController = nullptr;
}

}  // namespace Vitrel::UI
