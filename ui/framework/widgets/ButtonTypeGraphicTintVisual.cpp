/*
 * Picks one colour per state change, from the disabled colour or the first entry matching the
 * button type, and sends it to the graphics. Each change first kills the running fades, so two
 * never pull one graphic toward different colours. Finished tweens stay in the list until the next
 * change or destruction, which is why the running count tests IsPlaying.
 */
#include "ui/framework/widgets/ButtonTypeGraphicTintVisual.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace Corvane::UI::SuperButtonVisuals {

void ButtonTypeGraphicTintVisual::KillTweens() {
    // Stopped where they are: the new tint starts from the colour shown now.
    for (auto& tween : m_currentTweens)
        if (tween) tween->Kill(false);
    m_currentTweens.clear();
}

size_t ButtonTypeGraphicTintVisual::RunningTweenCount() const {
    return static_cast<size_t>(std::count_if(m_currentTweens.begin(), m_currentTweens.end(),
                                             [](const auto& t) { return t && t->IsPlaying(); }));
}

void ButtonTypeGraphicTintVisual::OnSelectionStateChanged(SuperButtonSelectionState state, int buttonType,
                                                          bool immediate) {
    KillTweens();
    // Only a plain disabled state greys out: a disabled toggle that is on keeps its type colour.
    if (state == SuperButtonSelectionState::Disabled && m_handleDisabledColour) {
        Tint(m_disabledColour, immediate);
        return;
    }
    // With no entry for the type, nothing is tinted: the graphics keep the colour they had when
    // their fades were killed.
    for (const TintColour& tint : m_buttonTypeColourSet) {
        if (tint.ButtonType != buttonType) continue;
        Tint(tint.Colour, immediate);
        return;
    }
}

void ButtonTypeGraphicTintVisual::Tint(Engine::Color colour, bool immediate) {
    for (auto& ref : m_graphics) {
        Engine::Graphic* graphic = ref.get();
        if (!graphic) continue;
        if (immediate || m_tweenDuration == 0.0f) {
            graphic->SetColor(colour);
            continue;
        }
        // The fade may outlast the graphic, so both callbacks test the Ref before they touch it.
        Engine::Ref<Engine::Graphic> target(graphic);
        auto tween = Engine::Tweens::To<Engine::Color>(
            [target] { return target ? target->color() : Engine::Color(); },
            [target](Engine::Color c) { if (target) target->SetColor(c); }, colour, m_tweenDuration);
        tween->SetIgnoreTimeScale(true)->SetTarget(graphic);
        m_currentTweens.push_back(std::move(tween));
    }
}

}  // namespace Corvane::UI::SuperButtonVisuals
