/*
 * Turns the picks reported by the message display action into on-screen messages, one at a time.
 * OnShowMessage filters a pick by game mode, then shows its label or queues it while the clip is
 * busy, and OnAnimationCompleted brings on the next in line. Picks are heard only while the
 * element is active, but the pose reset on LevelCreated holds from initialisation to destruction.
 */
#include "ui/screens/hud/HUDPowerupUI.h"

#include "engine/animation/Animation.h"
#include "engine/content/ContentType.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/WorldController.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"
#include "ui/screens/hud/PowerUpMessageDisplayAction.h"

namespace Vitrel::UI {

namespace {

// The modes whose HUD announces only some picks.
bool AnnouncesFewPicks(Gameplay::GameMode mode) {
    using Gameplay::GameMode;
    return mode == GameMode::TimeAttack || mode == GameMode::Endless || mode == GameMode::EndlessCoop ||
           mode == GameMode::TimeAttackCoop;
}

}  // namespace

void HUDPowerupUI::Start() { RestPose(); }

void HUDPowerupUI::RestPose() { HUDSupport::RestAtEnd(m_animation.get()); }

void HUDPowerupUI::OnInitialise(HUDMainCanvas* hudMain) {
    // An earlier world's progress is gone with its world; the same one is
    // left first, so that it holds the reset once.
    if (m_worldProgressController && m_worldProgressController == hudMain->WorldProgressController())
        m_worldProgressController->LevelCreated.Remove({this, &HUDPowerupUI::RestPose});
    m_worldProgressController = hudMain->WorldProgressController();
    // Null when the canvas holds no action of this type; activation and deactivation then do
    // nothing.
    m_powerUpMessageDisplay = dynamic_cast<Actions::PowerUpMessageDisplayAction*>(hudMain->PowerUpMessageDisplay());
    // Kept while deactivated: a new level resets the message whatever the input mode.
    if (m_worldProgressController) m_worldProgressController->LevelCreated.Add({this, &HUDPowerupUI::RestPose});
}

void HUDPowerupUI::OnDestroy() {
    AHUDElement::OnDestroy();
    // Unbound worlds have let their progress go: only a bound one is left.
    if (m_worldProgressController && Initialised())
        m_worldProgressController->LevelCreated.Remove({this, &HUDPowerupUI::RestPose});
}

void HUDPowerupUI::OnActivateElement() {
    if (m_powerUpMessageDisplay) m_powerUpMessageDisplay->OnShowMessage.Add({this, &HUDPowerupUI::OnShowMessage});
}

void HUDPowerupUI::OnDeactivateElement() {
    // Stops new picks only: labels already waiting stay in the queue.
    if (m_powerUpMessageDisplay) m_powerUpMessageDisplay->OnShowMessage.Remove({this, &HUDPowerupUI::OnShowMessage});
}

void HUDPowerupUI::OnShowMessage(const Gameplay::PowerupData& powerupData) {
    // The filter comes before the queue, so a skipped pick takes no turn. In Endless a multiplier
    // pick ends here and an extra ball goes on; in Classic both go on.
    if (AnnouncesFewPicks(HUDSupport::LevelMode(m_worldProgressController, nullptr)) &&
        powerupData.Type != Gameplay::PowerupType::Node_PUExtra_001 &&
        powerupData.Type != Gameplay::PowerupType::Node_PUPower_001)
        return;
    // The playing clip is the only sign of being busy. Of three quick picks the first shows at
    // once and the other two wait, then appear in the order they came, one at each clip end. The
    // label is copied, so the queue does not rely on the pick's data staying alive.
    if (m_animation && m_animation->isPlaying())
        m_delayedMessages.push_back(powerupData.Label);
    else
        Show(powerupData.Label);
}

void HUDPowerupUI::OnAnimationCompleted() {
    if (m_delayedMessages.empty()) return;
    // A copy, not a reference: pop_front destroys the string before Show reads it.
    const std::string label = m_delayedMessages.front();
    m_delayedMessages.pop_front();
    Show(label);
}

void HUDPowerupUI::Show(const std::string& label) {
    if (VitrelLocaliseSmartText* text = m_smartText.get()) text->SetText(label, VitrelLocaliseSmartText::Parameters{});
    // The end of this clip is what calls for the next label, so the queue moves on only if the
    // clip plays through.
    if (Engine::Animation* animation = m_animation.get()) animation->Play();
}

void HUDPowerupUI::RegisterContentType() {
    Engine::ContentType<HUDPowerupUI>("Vitrel.UI.HUDPowerupUI")
        .Field("m_animation", &HUDPowerupUI::m_animation)
        .Field("m_smartText", &HUDPowerupUI::m_smartText);
}

}  // namespace Vitrel::UI
