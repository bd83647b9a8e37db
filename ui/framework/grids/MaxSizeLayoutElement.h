#pragma once
// A layout element whose preferred width and height follow another layout
// element on the same object up to a cap: a text box that grows with its
// text until a maximum. A cap of -1 (or any value not above 0) leaves the
// element's own authored size.
#include "engine/ui/LayoutElement.h"

namespace Corvane::UI {

class MaxSizeLayoutElement : public Engine::Cloneable<MaxSizeLayoutElement, Engine::LayoutElement> {
public:
    float m_maxWidth = -1.0f;
    float m_maxHeight = -1.0f;
    // The element it follows; the first other layout element of the object when not set.
    Engine::ILayoutElement* m_mainLayoutElement = nullptr;

    void Awake() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    static float Capped(float cap, float own, const Engine::ILayoutElement* main, float (Engine::ILayoutElement::*size)() const);
};

}  // namespace Corvane::UI
