#pragma once
// Tints graphics by the button's type (a call-to-action button in its own
// colour), optionally greyed while the button is disabled. Changes fade over
// m_tweenDuration seconds of unscaled time, except the first state after the
// button is enabled, which is shown at once.
#include <memory>
#include <vector>

#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/widgets/SuperButtonHandlers.h"

namespace Corvane::UI::SuperButtonVisuals {

class ButtonTypeGraphicTintVisual : public Engine::Cloneable<ButtonTypeGraphicTintVisual, SuperButtonVisualHandler> {
public:
    struct TintColour {
        int ButtonType = 0;
        Engine::Color Colour = Engine::Color::white();
    };

    std::vector<TintColour> m_buttonTypeColourSet;
    std::vector<Engine::Ref<Engine::Graphic>> m_graphics;
    float m_tweenDuration = 0.25f;
    bool m_handleDisabledColour = false;
    Engine::Color m_disabledColour{0.5f, 0.5f, 0.5f, 1.0f};

    ButtonTypeGraphicTintVisual() = default;
    // Copies the authored settings; the copy's tweens are its own.
    ButtonTypeGraphicTintVisual(const ButtonTypeGraphicTintVisual& other)
        : Cloneable(other),
          m_buttonTypeColourSet(other.m_buttonTypeColourSet),
          m_graphics(other.m_graphics),
          m_tweenDuration(other.m_tweenDuration),
          m_handleDisabledColour(other.m_handleDisabledColour),
          m_disabledColour(other.m_disabledColour) {}

    void OnSelectionStateChanged(SuperButtonSelectionState state, int buttonType, bool immediate) override;
    void OnDestroy() override { KillTweens(); }

    size_t RunningTweenCount() const;

private:
    void KillTweens();
    void Tint(Engine::Color colour, bool immediate);

    std::vector<std::shared_ptr<Engine::Tween>> m_currentTweens;
};

}  // namespace Corvane::UI::SuperButtonVisuals
