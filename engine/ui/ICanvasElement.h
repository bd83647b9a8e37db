#pragma once
// Something the canvas rebuilds before drawing: layout controllers during
// the layout pass, graphics during the graphic pass.
#include <cstdint>

namespace Engine {

class Transform;

enum class CanvasUpdate : int32_t {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5,
};

class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    // One step of the rebuild; each registered element gets every step of
    // the pass it was queued for, in order.
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual Transform* transform() const = 0;
    virtual void LayoutComplete() = 0;
    virtual void GraphicUpdateComplete() = 0;
    virtual bool IsDestroyed() const = 0;
};

// Something that clips its children's graphics (the rectangular mask).
class IClipper {
public:
    virtual ~IClipper() = default;
    virtual void PerformClipping() = 0;
};

}  // namespace Engine
