#pragma once
// A component that can refuse pointer hits on its object's graphics and
// on the graphics below it.
#include "engine/runtime/Vector2.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace Engine
