#pragma once
// The world-space HUD's boss health: shown on boss levels only, its fill
// (the "progress" float of the fill's own material) follows the boss
// brick's hit points rounded to whole points, halves to even.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class Brick;
class IDamageable;
class IDamageDealer;
class IDestroyable;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDBossBar final : public Engine::Cloneable<HUDBossBar>, public IHUDSlidable {
public:
    static constexpr const char* kFillProperty = "progress";
    // Hit points as the bar counts them.
    static int RoundHitPoints(float hitPoints);

    void Init(Gameplay::WorldProgressController* progressController);
    void SetValue(int value);
    std::shared_ptr<Gameplay::Brick> BossBrick() const { return m_bossBrick.lock(); }
    // Stops listening to the world's controllers; the HUD calls it before
    // the world lets them go, and destruction calls it too.
    void Unbind();
    void OnDestroy() override { Unbind(); }

    int AnimSlideLayer() const override { return 0; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored.
    Engine::Ref<Engine::Renderer> m_fillRenderer;
    Engine::Ref<Engine::Animator> m_animator;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;

private:
    void OnLevelCreated();
    void OnDamaged(Gameplay::IDamageable* target, Gameplay::IDamageDealer* source, float damage);
    void OnPreDestroy(Gameplay::IDestroyable* destroyed, bool inGame);
    void ForgetBrick();

    std::weak_ptr<Gameplay::Brick> m_bossBrick;  // the level owns it
    Gameplay::WorldProgressController* m_progressController = nullptr;
    int m_prevValue = -1;
};

}  // namespace Vitrel::UI
