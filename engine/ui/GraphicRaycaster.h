#pragma once
// Finds the graphics of its canvas under a pointer: raycast targets that
// are not culled, whose rect (with its padding) holds the point and whose
// raycast filters agree, top-most (last drawn) first.
#include "engine/ui/BaseRaycaster.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new GraphicRaycaster(*this)); }
    enum class BlockingObjects : int32_t { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    const Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const BaseRaycaster* rootRaycaster() const override;

    bool ignoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { m_IgnoreReversedGraphics = v; }
    BlockingObjects blockingObjects() const { return m_BlockingObjects; }
    void SetBlockingObjects(BlockingObjects v) { m_BlockingObjects = v; }

    Canvas* canvas() const;

private:
    bool m_IgnoreReversedGraphics = true;
    BlockingObjects m_BlockingObjects = BlockingObjects::None;
};

}  // namespace Engine
