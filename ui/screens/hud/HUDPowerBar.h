#pragma once
// The world-space HUD's power meter: a fill per player (the "progress"
// float of the fill's own material), a level-and-glint animation on every
// gain, and a full-power state entered once per climb to the top and left
// once per drop below it. One panel serves one player or two side by side.
#include <array>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/screens/hud/IHUDSlidable.h"

namespace Vitrel::Gameplay {
class PowerController;
}

namespace Vitrel::UI {

class HUDPowerBar final : public Engine::Cloneable<HUDPowerBar>, public IHUDSlidable {
public:
    static constexpr const char* kFillProperty = "progress";

    void Init(Gameplay::PowerController* powerController);
    void SetValue(int playerIndex, float value);
    bool IsFullPower(int playerIndex) const { return InRange(playerIndex) && m_isFullPowerAnimActive[playerIndex]; }
    // Stops listening to the world's controllers; the HUD calls it before
    // the world lets them go, and destruction calls it too.
    void Unbind();
    void OnDestroy() override { Unbind(); }

    int AnimSlideLayer() const override { return 3; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const override { return m_animators; }

    // Authored: the fill and animator of player 0, then of player 1.
    Engine::Ref<Engine::Renderer> m_fillRenderer;
    Engine::Ref<Engine::Renderer> m_fillRenderer2;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Animator> m_animator2;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;

private:
    static bool InRange(int playerIndex) { return playerIndex == 0 || playerIndex == 1; }

    Gameplay::PowerController* m_powerController = nullptr;
    std::array<float, 2> m_prevValue{-1.0f, -1.0f};
    std::array<bool, 2> m_isFullPowerAnimActive{false, false};
};

}  // namespace Vitrel::UI
