#pragma once
// The boss's name and health on boss-bar levels. The bar slides in on each
// new level index and fills after a short delay; the health fill follows
// every hit at once and a trailing impact fill catches up with it. The bar
// slides out a while after the boss dies, and at once when the level ends.
#include <memory>

#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class GameObject;
class Tween;
}  // namespace Engine

namespace Vitrel::Gameplay {
class Brick;
class IDamageable;
class IDamageDealer;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Corvane::UI {
class ImageSlicedFilled;
}

namespace Vitrel::UI {

using Corvane::UI::ImageSlicedFilled;
class VitrelLocaliseSmartText;

class HUDBossBarUI final : public Engine::Cloneable<HUDBossBarUI, AHUDElement> {
public:
    void OnLevelCreated();
    void OnBossDied() { HideBar(false); }
    void OnLevelEnded();
    void HideBar(bool immediate);
    // The level's objective brick the bar follows, if any.
    Gameplay::Brick* BossBrick() const { return m_bossBrick.get(); }

    static void RegisterContentType();

    Engine::Ref<Engine::GameObject> m_childObj;
    Engine::Ref<ImageSlicedFilled> m_progressBar;
    Engine::Ref<ImageSlicedFilled> m_ImpactBarImage;
    Engine::Ref<VitrelLocaliseSmartText> m_bossName;
    float m_duration = 0.25f;
    Engine::Ease m_easing = Engine::Ease::InCubic;
    float m_initDelay = 0.5f;
    float m_initImpactBarDuration = 1.0f;
    float m_initProgressBarDuration = 1.5f;
    // Read for authoring only: the start-of-level filling always eases in-cubic.
    Engine::Ease m_initEasing = Engine::Ease::InCubic;
    float m_hideYOffset = 30.0f;
    float m_showDuration = 0.25f;
    Engine::Ease m_showEasing = Engine::Ease::OutBack;
    Engine::Ease m_hideEasing = Engine::Ease::InBack;
    float m_hideDelay = 2.0f;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void OnDamaged(Gameplay::IDamageable* damaged, Gameplay::IDamageDealer* dealer, float amount);
    void ForgetBoss();
    void SlideIn();
    std::shared_ptr<Engine::Tween> FillTo(ImageSlicedFilled* bar, float fill, float seconds, Engine::Ease ease);
    std::shared_ptr<Engine::Tween> SlideTo(float y, float seconds, Engine::Ease ease);

    Gameplay::WorldProgressController* m_progressController = nullptr;
    std::shared_ptr<Gameplay::Brick> m_bossBrick;
    float m_targetFillAmount = 1.0f;
    std::shared_ptr<Engine::Tween> m_tween;
    std::shared_ptr<Engine::Tween> m_hideTween;
    int m_currentLevel = -1;
};

}  // namespace Vitrel::UI
