#pragma once
// One player's shard-storm button container: it slides in when that
// player's power is full and out while a storm runs, coming back after the
// storm only if the power is still full.
#include <memory>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/tween/Ease.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class CanvasGroup;
class Sequence;
}  // namespace Engine

namespace Vitrel::Gameplay {
class PowerController;
}

namespace Vitrel::UI {

class HUDShardStormUI final : public Engine::Cloneable<HUDShardStormUI, AHUDElement> {
public:
    void Awake() override;
    void OnPowerChanged(int playerIndex, float power);
    void ShowButton();
    void HideButton();
    void OnShardStormEnded();
    bool Shown() const { return m_shown; }

    static void RegisterContentType();

    int m_playerIndex = 0;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    float m_hideOffset = -100.0f;
    Engine::Ease m_showEasingMode = Engine::Ease::OutBack;
    Engine::Ease m_hideEasingMode = Engine::Ease::InBack;
    float m_showHideDuration = 0.25f;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void Slide(Engine::Vector2 to, float alpha, Engine::Ease ease);
    bool Full(float power) const;

    Engine::Vector2 m_visiblePosition{};
    Engine::Vector2 m_hiddenPosition{};
    Gameplay::PowerController* m_powerController = nullptr;
    float m_lastPowerValue = 0;
    bool m_shown = false;
    std::shared_ptr<Engine::Sequence> m_showHideTweenSequence;
};

}  // namespace Vitrel::UI
