#pragma once
// The layout contracts. A layout element reports its minimum, preferred
// and flexible sizes (a negative value means "no opinion") after computing
// them per axis, horizontal first. A layout controller sets the sizes of
// rects per axis: a self controller its own, a layout group its children's.
namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls the rects of its children.
class ILayoutGroup : public ILayoutController {};
// Controls its own rect.
class ILayoutSelfController : public ILayoutController {};

// An object whose rect layout groups leave alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine
