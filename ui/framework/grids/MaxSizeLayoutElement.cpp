/*
 * Lets an element borrow another layout element's preferred size within a cap: Awake picks the
 * element to follow, and both size getters pass through Capped.
 */
#include "ui/framework/grids/MaxSizeLayoutElement.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"

namespace Corvane::UI {

void MaxSizeLayoutElement::Awake() {
    Engine::LayoutElement::Awake();
    if (m_mainLayoutElement) return;
    for (Engine::ILayoutElement* element : GetComponents<Engine::ILayoutElement>()) {
        // Following itself would make the size getters call themselves without end.
        if (element == static_cast<const Engine::ILayoutElement*>(this)) continue;
        m_mainLayoutElement = element;
        return;
    }
}

float MaxSizeLayoutElement::Capped(float cap, float own, const Engine::ILayoutElement* main,
                                   float (Engine::ILayoutElement::*size)() const) {
    // With cap 200 and own 50, a followed size of 120 gives 120 and 320 gives 200.
    if (cap <= 0.0f || !main) return own;
    return std::min(cap, std::max(own, (main->*size)()));
}

float MaxSizeLayoutElement::preferredWidth() const {
    return Capped(m_maxWidth, LayoutElement::preferredWidth(), m_mainLayoutElement, &Engine::ILayoutElement::preferredWidth);
}

float MaxSizeLayoutElement::preferredHeight() const {
    return Capped(m_maxHeight, LayoutElement::preferredHeight(), m_mainLayoutElement,
                  &Engine::ILayoutElement::preferredHeight);
}

}  // namespace Corvane::UI
