/*
 * Drives the power-up's name and draining bar from the endless level's change event. Subscriptions
 * are layered: OnInitialise ties the hidden pose to LevelCreated, activation adds level start and
 * end, and the start of an endless level adds the kind changes. A new kind sets the name, refills
 * the bar and plays the show clip; no kind plays the hide clip.
 */
#include "ui/screens/hud/HUDPowerupTimerUI.h"

#include "engine/animation/Animation.h"
#include "engine/content/ContentType.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/EndlessLevelController.h"
#include "gameplay/levels/WorldController.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

void HUDPowerupTimerUI::Start() { HiddenPose(); }

// The end of the hide clip doubles as the resting pose, so the element starts out looking just as
// it does after a power-up has gone.
void HUDPowerupTimerUI::HiddenPose() { HUDSupport::RestAtEnd(m_animation.get(), m_hideAnim.c_str()); }

void HUDPowerupTimerUI::OnInitialise(HUDMainCanvas* hudMain) {
    const Gameplay::WorldController* world = hudMain->WorldController();
    // Any link here may be null. Without resources no name can be looked up later: the text then
    // stays as it was, while the bar and show clip still run.
    const auto& entities = world ? world->GameplayResources().GameEntitiesResources : nullptr;
    m_powerupResources = entities ? entities->PowerupsResources : nullptr;
    // An earlier world's progress is gone with its world; the same one is
    // left first, so that it holds the reset once.
    if (m_worldProgressController && m_worldProgressController == hudMain->WorldProgressController())
        m_worldProgressController->LevelCreated.Remove({this, &HUDPowerupTimerUI::HiddenPose});
    m_worldProgressController = hudMain->WorldProgressController();
    m_endlessLevelController = nullptr;
    if (m_worldProgressController) m_worldProgressController->LevelCreated.Add({this, &HUDPowerupTimerUI::HiddenPose});
}

void HUDPowerupTimerUI::OnDestroy() {
    AHUDElement::OnDestroy();
    if (m_worldProgressController && Initialised())
        m_worldProgressController->LevelCreated.Remove({this, &HUDPowerupTimerUI::HiddenPose});
}

// LevelCreated is not handled here: that subscription lasts from initialisation to destruction, so
// the pose is reset even while the element is inactive.
void HUDPowerupTimerUI::OnActivateElement() {
    if (!m_worldProgressController) return;
    m_worldProgressController->LevelStarted.Add({this, &HUDPowerupTimerUI::OnLevelStarted});
    m_worldProgressController->LevelEnded.Add({this, &HUDPowerupTimerUI::OnLevelEnded});
}

void HUDPowerupTimerUI::OnDeactivateElement() {
    if (!m_worldProgressController) return;
    m_worldProgressController->LevelStarted.Remove({this, &HUDPowerupTimerUI::OnLevelStarted});
    m_worldProgressController->LevelEnded.Remove({this, &HUDPowerupTimerUI::OnLevelEnded});
}

void HUDPowerupTimerUI::OnLevelStarted() {
    // Leaves any level still held, so a start that follows another without an end between them
    // does not keep two subscriptions.
    OnLevelEnded();
    auto* endless = dynamic_cast<Gameplay::Levels::EndlessLevelController*>(HUDSupport::Level(m_worldProgressController));
    if (!endless) return;
    m_endlessLevelController = endless;
    endless->CurrentPowerupTypeChanged.Add({this, &HUDPowerupTimerUI::OnPowerupTypeChanged});
}

void HUDPowerupTimerUI::OnLevelEnded() {
    // The pointer is set only while subscribed, which makes this a no-op after other kinds of
    // level and on a repeated call.
    if (!m_endlessLevelController) return;
    m_endlessLevelController->CurrentPowerupTypeChanged.Remove({this, &HUDPowerupTimerUI::OnPowerupTypeChanged});
    m_endlessLevelController = nullptr;
}

void HUDPowerupTimerUI::OnPowerupTypeChanged(std::optional<Gameplay::PowerupType> kind) {
    Engine::Animation* animation = m_animation.get();
    if (!kind) {
        if (animation) animation->Play(m_hideAnim);
        return;
    }
    const std::shared_ptr<Gameplay::PowerupData> data = m_powerupResources ? m_powerupResources->GetPowerup(*kind) : nullptr;
    if (VitrelLocaliseSmartText* text = m_smartText.get(); text && data)
        text->SetText(data->Label, VitrelLocaliseSmartText::Parameters{});
    // The old drain must stop before the refill, or two tweens would write the same fill. If the
    // kind changes after 4 seconds, the bar jumps from 0.6 back to 1 and takes the full ten
    // seconds again.
    HUDSupport::Kill(m_barTween);
    if (Engine::UI::Image* bar = m_timerBar.get()) {
        bar->SetFillAmount(1);
        // On game time: the bar stops while play is paused.
        m_barTween = HUDSupport::FillTo(bar, 0.0f, kBarSeconds, Engine::Ease::Linear);
    }
    if (animation) animation->Play(m_showAnim);
}

void HUDPowerupTimerUI::RegisterContentType() {
    Engine::ContentType<HUDPowerupTimerUI>("Vitrel.UI.HUDPowerupTimerUI")
        .Field("m_animation", &HUDPowerupTimerUI::m_animation)
        .Field("m_smartText", &HUDPowerupTimerUI::m_smartText)
        .Field("m_timerBar", &HUDPowerupTimerUI::m_timerBar)
        .Field("m_showAnim", &HUDPowerupTimerUI::m_showAnim)
        .Field("m_hideAnim", &HUDPowerupTimerUI::m_hideAnim);
}

}  // namespace Vitrel::UI
