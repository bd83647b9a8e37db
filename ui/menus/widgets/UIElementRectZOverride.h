#pragma once
// Authored data for a menu element drawn at its own depth: the z coordinate
// it takes at start and the rect it covers. It does nothing by itself; the
// screens that place elements in depth read it.
#include "engine/runtime/Component.h"
#include "engine/runtime/Rect.h"

namespace Vitrel::UI {

class UIElementRectZOverride : public Engine::Cloneable<UIElementRectZOverride, Engine::Behaviour> {
public:
    float _zCoordOverrideOnStart = -500.0f;
    Engine::Rect _rect;

    UIElementRectZOverride() = default;
    UIElementRectZOverride(const UIElementRectZOverride& other)
        : Cloneable(other), _zCoordOverrideOnStart(other._zCoordOverrideOnStart), _rect(other._rect) {}
};

}  // namespace Vitrel::UI
