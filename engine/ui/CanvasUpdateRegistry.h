#pragma once
// The queues of canvas elements waiting to be rebuilt. Once per frame,
// after the "will render" event, the layout pass runs every queued layout
// element through the pre-layout, layout and post-layout steps (parents
// before children), then the clippers cut their graphics, then the graphic
// pass runs every queued graphic through the pre-render and late pre-render
// steps. Each queue holds an element once; both are empty afterwards.
#include <memory>
#include <vector>

#include "engine/ui/ICanvasElement.h"

namespace Engine {

class CanvasUpdateRegistry {
public:
    static CanvasUpdateRegistry& instance();

    // False when the element was already queued, or (graphics) when the
    // graphic pass is running.
    static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static void RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
        TryRegisterCanvasElementForLayoutRebuild(element);
    }
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static void RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
        TryRegisterCanvasElementForGraphicRebuild(element);
    }
    // Takes the element out of both queues (also during a pass).
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static void DisableCanvasElementForRebuild(ICanvasElement* element) { UnRegisterCanvasElementForRebuild(element); }

    static bool IsRebuildingLayout() { return instance().m_performingLayoutUpdate; }
    static bool IsRebuildingGraphics() { return instance().m_performingGraphicUpdate; }

    // Both passes, once.
    void PerformUpdate();

    static void RegisterClipper(IClipper* clipper);
    static void UnregisterClipper(IClipper* clipper);

    size_t layoutQueueSize() const { return m_layoutQueue.size(); }
    size_t graphicQueueSize() const { return m_graphicQueue.size(); }

private:
    struct Entry {
        ICanvasElement* element;
        std::weak_ptr<const void> token;  // empty for elements that are not engine objects
        bool watched;
        bool removed;
        bool Alive() const { return !removed && element && (!watched || !token.expired()) && !element->IsDestroyed(); }
    };
    static Entry MakeEntry(ICanvasElement* element);
    static bool Contains(const std::vector<Entry>& queue, ICanvasElement* element);
    void RunPass(std::vector<Entry>& queue, CanvasUpdate first, CanvasUpdate last);

    std::vector<Entry> m_layoutQueue;
    std::vector<Entry> m_graphicQueue;
    std::vector<IClipper*> m_clippers;
    bool m_performingLayoutUpdate = false;
    bool m_performingGraphicUpdate = false;
};

}  // namespace Engine
