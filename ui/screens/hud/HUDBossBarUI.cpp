/*
 * Slides a boss panel in and out and animates two fills on it, one for health and one trailing
 * behind. A new level rebinds the boss brick and, for a new index, starts the entrance. Hits set
 * the health fill directly and restart the trailing tween, while boss death and level end both go
 * through HideBar. m_tween holds the trailing fill and m_hideTween the exit slide, and each is
 * killed before it is replaced.
 */
#include "ui/screens/hud/HUDBossBarUI.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/levels/WorldProgressController.h"
#include "ui/framework/images/ImageSlicedFilled.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

void HUDBossBarUI::OnInitialise(HUDMainCanvas* hudMain) { m_progressController = hudMain->WorldProgressController(); }

void HUDBossBarUI::OnActivateElement() {
    if (m_progressController) {
        m_progressController->LevelCreated.Add({this, &HUDBossBarUI::OnLevelCreated});
        m_progressController->LevelObjectivePreDestroy.Add({this, &HUDBossBarUI::OnBossDied});
        m_progressController->LevelEnded.Add({this, &HUDBossBarUI::OnLevelEnded});
    }
    // Hidden until the next LevelCreated decides; activation itself does not look at the current
    // level.
    if (m_childObj) m_childObj->SetActive(false);
}

void HUDBossBarUI::OnDeactivateElement() {
    if (m_progressController) {
        m_progressController->LevelCreated.Remove({this, &HUDBossBarUI::OnLevelCreated});
        m_progressController->LevelObjectivePreDestroy.Remove({this, &HUDBossBarUI::OnBossDied});
        m_progressController->LevelEnded.Remove({this, &HUDBossBarUI::OnLevelEnded});
    }
    HUDSupport::Kill(m_tween);
}

void HUDBossBarUI::OnLevelCreated() {
    const Gameplay::LevelController* level = HUDSupport::Level(m_progressController);
    if (m_childObj) m_childObj->SetActive(level && level->ShowBossBar());
    Gameplay::Levels::WorldProgressController* flow = HUDSupport::Flow(m_progressController);
    // The old brick is released first, so its damage no longer reaches this bar.
    ForgetBoss();
    m_bossBrick = flow ? flow->GetBossBrick() : nullptr;
    // Past this check flow is known to be non-null, since a null flow gives a null brick.
    if (!m_bossBrick) return;
    if (VitrelLocaliseSmartText* name = m_bossName.get(); name && flow->CurrentLevelData())
        name->SetText(flow->CurrentLevelData()->Title(), VitrelLocaliseSmartText::Parameters{});
    m_bossBrick->AddDamaged({this, &HUDBossBarUI::OnDamaged});
    // m_currentLevel starts at -1, so index 0 slides in too; a level rebuilt under the same index
    // skips the entrance.
    if (flow->LevelIndex() != m_currentLevel) {
        m_currentLevel = flow->LevelIndex();
        SlideIn();
    }
}

std::shared_ptr<Engine::Tween> HUDBossBarUI::FillTo(ImageSlicedFilled* bar, float fill, float seconds, Engine::Ease ease) {
    return bar ? HUDSupport::FillTo(bar, fill, seconds, ease) : nullptr;
}

// Moves just the y of the anchored position: the axis constraint leaves x alone, so the 0 in the
// target has no effect. Returns null when the transform is not a RectTransform, so check before
// using the tween.
std::shared_ptr<Engine::Tween> HUDBossBarUI::SlideTo(float y, float seconds, Engine::Ease ease) {
    Engine::RectTransform* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return nullptr;
    auto tween = Engine::Tweens::ToAxis<Engine::Vector2>([rect] { return rect->anchoredPosition(); },
                                                         [rect](Engine::Vector2 v) { rect->SetAnchoredPosition(v); },
                                                         Engine::Vector2{0, y}, Engine::AxisConstraint::Y, seconds);
    // Bound to the rectangle: the tween dies with the element's object.
    tween->SetEase(ease)->SetTarget(rect);
    return tween;
}

void HUDBossBarUI::SlideIn() {
    // A pending exit would pull the bar away again during the entrance.
    HUDSupport::Kill(m_hideTween);
    if (Engine::RectTransform* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition({0, m_hideYOffset});
    if (ImageSlicedFilled* bar = m_ImpactBarImage.get()) bar->SetFillAmount(0);
    if (ImageSlicedFilled* bar = m_progressBar.get()) bar->SetFillAmount(0);
    m_targetFillAmount = 1.0f;
    SlideTo(0, m_showDuration, m_showEasing);
    HUDSupport::Kill(m_tween);
    // With the default times the trailing fill runs from 0.5 to 1.5 seconds and the health fill
    // from 0.5 to 2.0. The health tween is not stored, so OnDamaged stops it through the bar
    // instead.
    m_tween = FillTo(m_ImpactBarImage.get(), 1, m_initImpactBarDuration, Engine::Ease::InCubic);
    if (m_tween) m_tween->SetDelay(m_initDelay);
    if (auto fill = FillTo(m_progressBar.get(), 1, m_initProgressBarDuration, Engine::Ease::InCubic))
        fill->SetDelay(m_initDelay);
}

// With 150 of 200 points left, health jumps to 0.75 and the trailing fill eases there over
// m_duration. The check on InitialHp prevents a division by zero.
void HUDBossBarUI::OnDamaged(Gameplay::IDamageable*, Gameplay::IDamageDealer*, float) {
    ImageSlicedFilled* health = m_progressBar.get();
    if (!health || !m_bossBrick || m_bossBrick->InitialHp() <= 0) return;
    const float fill = m_bossBrick->CurrentHp() / m_bossBrick->InitialHp();
    // A hit during the start-of-level filling takes over from it.
    Engine::Tweens::Kill(health);
    health->SetFillAmount(fill);
    // The amount is read back, so the comparison uses what the bar holds. An unchanged amount
    // leaves a running trailing tween alone.
    if (health->fillAmount() == m_targetFillAmount) return;
    m_targetFillAmount = health->fillAmount();
    HUDSupport::Kill(m_tween);
    m_tween = FillTo(m_ImpactBarImage.get(), m_targetFillAmount, m_duration, m_easing);
}

void HUDBossBarUI::ForgetBoss() {
    if (m_bossBrick) m_bossBrick->RemoveDamaged({this, &HUDBossBarUI::OnDamaged});
    m_bossBrick.reset();
}

// No boss means nothing to hide, and since ForgetBoss clears it, a repeated end does nothing.
// After a boss death this replaces the delayed exit.
void HUDBossBarUI::OnLevelEnded() {
    if (!m_bossBrick) return;
    ForgetBoss();
    HideBar(true);
}

void HUDBossBarUI::HideBar(bool immediate) {
    HUDSupport::Kill(m_hideTween);
    // The slide reads its start from the current position, so it can take over midway. With the
    // defaults it waits 2 seconds after a death, then takes 0.25.
    m_hideTween = SlideTo(m_hideYOffset, m_showDuration, m_hideEasing);
    if (m_hideTween && !immediate) m_hideTween->SetDelay(m_hideDelay);
}

void HUDBossBarUI::RegisterContentType() {
    Engine::ContentType<HUDBossBarUI>("Vitrel.UI.HUDBossBarUI")
        .Field("m_childObj", &HUDBossBarUI::m_childObj)
        .Field("m_progressBar", &HUDBossBarUI::m_progressBar)
        .Field("m_ImpactBarImage", &HUDBossBarUI::m_ImpactBarImage)
        .Field("m_bossName", &HUDBossBarUI::m_bossName)
        .Field("m_duration", &HUDBossBarUI::m_duration)
        .Field("m_easing", &HUDBossBarUI::m_easing)
        .Field("m_initDelay", &HUDBossBarUI::m_initDelay)
        .Field("m_initImpactBarDuration", &HUDBossBarUI::m_initImpactBarDuration)
        .Field("m_initProgressBarDuration", &HUDBossBarUI::m_initProgressBarDuration)
        .Field("m_initEasing", &HUDBossBarUI::m_initEasing)
        .Field("m_hideYOffset", &HUDBossBarUI::m_hideYOffset)
        .Field("m_showDuration", &HUDBossBarUI::m_showDuration)
        .Field("m_showEasing", &HUDBossBarUI::m_showEasing)
        .Field("m_hideEasing", &HUDBossBarUI::m_hideEasing)
        .Field("m_hideDelay", &HUDBossBarUI::m_hideDelay);
}

}  // namespace Vitrel::UI
