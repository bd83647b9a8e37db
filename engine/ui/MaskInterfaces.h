#pragma once
// What masks tell the graphics below them: a stencil mask changed
// (IMaskable), a rectangular clipper changed or clips them (IClippable).
#include "engine/runtime/Rect.h"

namespace Engine {

class GameObject;
class RectTransform;

class IMaskable {
public:
    virtual ~IMaskable() = default;
    virtual void RecalculateMasking() = 0;
};

class IClippable {
public:
    virtual ~IClippable() = default;
    virtual GameObject* clippableObject() const = 0;
    virtual void RecalculateClipping() = 0;
    virtual RectTransform* clippableRect() const = 0;
    // Culls the graphic when it lies wholly outside the clip rect (in the
    // root canvas's space), or when the rect is not valid.
    virtual void Cull(Rect clipRect, bool validRect) = 0;
    virtual void SetClipRect(Rect clipRect, bool validRect) = 0;
};

}  // namespace Engine
