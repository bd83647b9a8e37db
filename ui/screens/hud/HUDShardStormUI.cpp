/*
 * Moves one player's button between its authored resting position and an offset one, fading it
 * along the way. Awake captures both positions, activation subscribes to the power controller and
 * starts from the hidden pose, and later changes go through ShowButton or HideButton into a single
 * shared sequence. The last power value seen decides both when the full mark is crossed and
 * whether the button returns after a storm.
 */
#include "ui/screens/hud/HUDShardStormUI.h"

#include "engine/content/ContentType.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/entities/PowerController.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

void HUDShardStormUI::Awake() {
    // The resting position is read from the rect itself, so this has to run before activation
    // moves the rect away. With the default offset of -100, a button authored at y 40 hides at y
    // -60.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        m_visiblePosition = rect->anchoredPosition();
        m_hiddenPosition = m_visiblePosition + Engine::Vector2{0, m_hideOffset};
    }
    AHUDElement::Awake();
}

void HUDShardStormUI::OnInitialise(HUDMainCanvas* hudMain) { m_powerController = hudMain->PowerController(); }

bool HUDShardStormUI::Full(float power) const { return power >= Gameplay::PowerController::MaxPower; }

void HUDShardStormUI::OnActivateElement() {
    if (!m_powerController) return;
    m_powerController->PowerChanged.Add({this, &HUDShardStormUI::OnPowerChanged});
    m_powerController->ShardStormStarted.Add({this, &HUDShardStormUI::HideButton});
    m_powerController->ShardStormEnded.Add({this, &HUDShardStormUI::OnShardStormEnded});
    m_lastPowerValue = HUDSupport::PowerOf(m_powerController, m_playerIndex);
    // Activation snaps to the hidden pose without a tween, so a slide in starts from the same
    // place.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition(m_hiddenPosition);
    if (Engine::CanvasGroup* group = m_canvasGroup.get()) group->SetAlpha(0);
    m_shown = false;
    // OnPowerChanged acts only on a crossing, so power that is already full at this point would
    // otherwise never bring the button in.
    if (Full(m_lastPowerValue)) ShowButton();
}

void HUDShardStormUI::OnDeactivateElement() {
    if (!m_powerController) return;
    m_powerController->PowerChanged.Remove({this, &HUDShardStormUI::OnPowerChanged});
    m_powerController->ShardStormStarted.Remove({this, &HUDShardStormUI::HideButton});
    m_powerController->ShardStormEnded.Remove({this, &HUDShardStormUI::OnShardStormEnded});
}

void HUDShardStormUI::OnPowerChanged(int playerIndex, float power) {
    if (playerIndex != m_playerIndex || power == m_lastPowerValue) return;
    // Only crossings of the maximum start a slide: a change between two values below it just
    // updates the stored one.
    if (Full(power) && !Full(m_lastPowerValue)) ShowButton();
    if (!Full(power) && Full(m_lastPowerValue)) HideButton();
    m_lastPowerValue = power;
}

void HUDShardStormUI::OnShardStormEnded() {
    // OnPowerChanged keeps the stored value current during a storm too, so power spent by then
    // leaves the button hidden.
    if (Full(m_lastPowerValue)) ShowButton();
}

void HUDShardStormUI::ShowButton() {
    m_shown = true;
    Slide(m_visiblePosition, 1, m_showEasingMode);
}

void HUDShardStormUI::HideButton() {
    m_shown = false;
    Slide(m_hiddenPosition, 0, m_hideEasingMode);
}

void HUDShardStormUI::Slide(Engine::Vector2 to, float alpha, Engine::Ease ease) {
    // Without this, an unfinished slide would keep writing the same position and alpha as the new
    // one.
    if (m_showHideTweenSequence) m_showHideTweenSequence->Kill();
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    auto move = Engine::Tweens::To<Engine::Vector2>([rect] { return rect->anchoredPosition(); },
                                                    [rect](Engine::Vector2 v) { rect->SetAnchoredPosition(v); }, to,
                                                    m_showHideDuration);
    move->SetEase(ease)->SetTarget(rect);
    m_showHideTweenSequence = Engine::Tweens::NewSequence();
    m_showHideTweenSequence->Append(move);
    if (Engine::CanvasGroup* group = m_canvasGroup.get())
        m_showHideTweenSequence->Join(HUDSupport::FadeTo(group, alpha, m_showHideDuration));
    // The slide keeps its speed while game time is slowed or paused.
    m_showHideTweenSequence->SetIgnoreTimeScale(true);
    m_showHideTweenSequence->SetTarget(rect);
}

void HUDShardStormUI::RegisterContentType() {
    Engine::ContentType<HUDShardStormUI>("Vitrel.UI.HUDShardStormUI")
        .Field("m_playerIndex", &HUDShardStormUI::m_playerIndex)
        .Field("m_canvasGroup", &HUDShardStormUI::m_canvasGroup)
        .Field("m_hideOffset", &HUDShardStormUI::m_hideOffset)
        .Field("m_showEasingMode", &HUDShardStormUI::m_showEasingMode)
        .Field("m_hideEasingMode", &HUDShardStormUI::m_hideEasingMode)
        .Field("m_showHideDuration", &HUDShardStormUI::m_showHideDuration);
}

}  // namespace Vitrel::UI
