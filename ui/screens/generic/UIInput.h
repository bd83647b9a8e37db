#pragma once
// A menu input driven by on-screen buttons: each assigned button raises its
// event when clicked; the "non-active" button raises the paging and tab
// events and a next-horizontal, in that order.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "shell/startup/IUIInput.h"

namespace Vitrel::UI {

class UIInput : public Engine::Cloneable<UIInput, Engine::Behaviour>, public IUIInput {
public:
    Engine::Ref<Engine::Button> _submitButton;
    Engine::Ref<Engine::Button> _cancelButton;
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _prevVButton;
    Engine::Ref<Engine::Button> _nextVButton;
    Engine::Ref<Engine::Button> _prevHButton;
    Engine::Ref<Engine::Button> _nextHButton;
    Engine::Ref<Engine::Button> _nonactive;

    UIInput() = default;
    UIInput(const UIInput& other);

    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    void ScoreAction() { Score.Invoke(); }

    // Buttons have no direction, variant or input type: these throw
    // Base::NotImplementedException.
    Engine::Vector2 Direction() const override;
    IInputVariant* ActiveInputVariant() const override;
    ActiveInputType LastActiveInputType() override;

    void Awake() override;

private:
    void RaiseNonactive();

    bool m_isActive = false;
};

}  // namespace Vitrel::UI
