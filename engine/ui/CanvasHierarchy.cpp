/*
 * Numbers graphics depth first. Collect empties the caller's list and lets Walk append to it;
 * AssignDepths runs Collect on a local list and hands each number to the renderer on the graphic's
 * object. The list's size is the counter, so depths have no gaps.
 */
#include "engine/ui/CanvasHierarchy.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {
void Walk(GameObject* go, Canvas* owner, std::vector<CanvasHierarchy::Visit>& out) {
    if (!go->activeInHierarchy()) return;
    // The owner test lets the walk enter its starting canvas even if that one overrides sorting. A
    // disabled nested canvas does not stop the walk.
    if (Canvas* c = go->GetComponent<Canvas>(); c && c != owner && c->isActiveAndEnabled() && c->overrideSorting())
        return;  // drawn as a root of its own
    for (size_t i = 0; i < go->componentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(go->GetComponentAt(i)); g && g->isActiveAndEnabled()) {
            int depth = static_cast<int>(out.size());
            out.push_back({g, depth});
        }
    for (size_t i = 0; i < go->childCount(); ++i) Walk(go->GetChildAt(i), owner, out);
}
}  // namespace

void CanvasHierarchy::Collect(Canvas* canvas, std::vector<Visit>& out) {
    out.clear();
    if (!canvas || !canvas->gameObject()) return;
    Walk(canvas->gameObject(), canvas, out);
}

void CanvasHierarchy::AssignDepths(Canvas* canvas) {
    std::vector<Visit> visits;
    Collect(canvas, visits);
    for (const Visit& v : visits)
        if (auto* cr = v.graphic->gameObject()->GetComponent<CanvasRenderer>()) cr->SetAbsoluteDepth(v.depth);
}

}  // namespace Engine
