/*
 * Answers pointer queries for one canvas and supplies the keys that rank this raycaster against
 * others. Raycast walks the whole tree that draws together with the canvas, filters its graphics
 * by flags, rect and raycast filters, sorts the survivors front to back and appends one result for
 * each. The canvas is looked up on the same object at every call, so the methods cope with it
 * being absent.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasHierarchy.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

const Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

Canvas* GraphicRaycaster::canvas() const { return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr; }

// Only an overlay canvas ranks by its own sorting order; the other render modes, and a missing
// canvas, use the base class's value.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c && c->renderMode() == RenderMode::ScreenSpaceOverlay ? c->sortingOrder() : BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (!c || c->renderMode() != RenderMode::ScreenSpaceOverlay) return BaseRaycaster::renderOrderPriority();
    // Later-enabled root canvases draw later, so they come first.
    const auto& all = Canvas::activeCanvases();
    // The position in the active list is the priority, so the third root canvas gives 2. A root
    // that is not in the list gives 0, the same as the first one.
    auto it = std::find(all.begin(), all.end(), c->rootCanvas());
    return it == all.end() ? 0 : static_cast<int>(it - all.begin());
}

// Falls back to this raycaster when there is no canvas or the root canvas has no raycaster, so the
// result is never null.
const BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    auto* r = root ? root->GetComponent<GraphicRaycaster>() : nullptr;
    return r ? r : this;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    // Climbs from a nested canvas to the one that starts the drawing, because depths are numbered
    // over that whole tree.
    Canvas* drawRoot = c;
    while (!drawRoot->drawsAsRoot()) drawRoot = drawRoot->rootCanvas();
    std::vector<CanvasHierarchy::Visit> visits;
    CanvasHierarchy::Collect(drawRoot, visits);
    const Camera* cam = eventCamera();
    Vector2 point = eventData.position;

    std::vector<CanvasHierarchy::Visit> hits;
    for (const auto& v : visits) {
        Graphic* g = v.graphic;
        auto* cr = g->gameObject()->GetComponent<CanvasRenderer>();
        // Stored before any filter, so graphics that cannot be hit, or that belong to another
        // canvas of the tree, still get their depth.
        if (cr) cr->SetAbsoluteDepth(v.depth);
        // Only the graphics whose nearest canvas is this raycaster's.
        if (!g->raycastTarget() || !cr || cr->cull() || g->canvas() != c) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), point, cam, g->raycastPadding()))
            continue;
        if (g->Raycast(point, cam)) hits.push_back(v);
    }
    // Higher depth is drawn later and so comes first; equal depths keep the order of the visit.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.depth > b.depth; });
    for (const auto& v : hits) {
        Transform* t = v.graphic->transform();
        Vector3 forward = t->rotation() * Vector3::forward();
        // A graphic turned away from the view (+z for an overlay) is not hit.
        Vector3 view = cam ? cam->transform()->forward() : Vector3::forward();
        // A graphic seen exactly edge-on has a dot product of 0 and is dropped as well.
        if (m_IgnoreReversedGraphics && Vector3::Dot(view, forward) <= 0.0f) continue;
        RaycastResult r;
        r.gameObject = v.graphic->gameObject();
        r.module = this;
        r.distance = 0.0f;
        if (cam) {
            Vector3 world;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(v.graphic->rectTransform(), point, cam, world);
            r.distance = Vector3::Distance(cam->transform()->position(), world);
        }
        // Counts the results already in the shared list, so the numbering runs on across
        // raycasters that append to it.
        r.index = static_cast<float>(results.size());
        r.depth = v.depth;
        r.sortingOrder = c->sortingOrder();
        r.screenPosition = point;
        r.worldNormal = -forward;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(v.graphic->rectTransform(), point, cam, r.worldPosition);
        results.push_back(r);
    }
}

}  // namespace Engine
