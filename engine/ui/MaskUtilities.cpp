/*
 * Walks the object tree between masks and the graphics they affect. The two notify methods go down
 * from a changed mask; MaskableGraphic answers them by using the other methods to go up from its
 * own object and find its stencil depth or clipper. Nothing is stored here, so an answer holds
 * only until parents, canvases or enabled states change.
 */
#include "engine/ui/MaskUtilities.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskInterfaces.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {

void MaskUtilities::NotifyStencilStateChanged(Component* mask) {
    if (!mask || !mask->gameObject()) return;
    mask->gameObject()->VisitTree([mask](GameObject* o) {
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c == mask) continue;
            if (auto* m = dynamic_cast<IMaskable*>(c)) m->RecalculateMasking();
        }
    });
}

void MaskUtilities::Notify2DMaskStateChanged(Component* mask) {
    if (!mask || !mask->gameObject()) return;
    mask->gameObject()->VisitTree([mask](GameObject* o) {
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c == mask) continue;
            if (auto* m = dynamic_cast<IClippable*>(c)) m->RecalculateClipping();
        }
    });
}

// When no active canvas on the way up is a root or overrides sorting, the topmost active one is
// returned, or null when there is none.
Transform* MaskUtilities::FindRootSortOverrideCanvas(Transform* start) {
    Transform* found = nullptr;
    for (Transform* t = start; t; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (!c || !c->isActiveAndEnabled()) continue;
        found = t;
        if (c->isRootCanvas() || c->overrideSorting()) return t;
    }
    return found;
}

// Counting starts at the parent, so a mask on the object itself adds nothing. With active masks on
// the parent and grandparent the depth is 2. A null stopAfter lets the walk run to the top.
int MaskUtilities::GetStencilDepth(Transform* transform, Transform* stopAfter) {
    int depth = 0;
    if (!transform || transform == stopAfter) return 0;
    for (Transform* t = transform->parent(); t; t = t->parent()) {
        for (Mask* m : t->gameObject()->GetComponents<Mask>())
            if (m->MaskEnabled() && m->graphic() && m->graphic()->IsActive()) {
                ++depth;
                // One object adds one level at most, however many masks it holds.
                break;
            }
        if (t == stopAfter) break;
    }
    return depth;
}

bool MaskUtilities::IsDescendantOrSelf(Transform* father, Transform* child) {
    return father && child && child->IsChildOf(father);
}

RectMask2D* MaskUtilities::GetRectMaskForClippable(IClippable* clippable) {
    RectTransform* rt = clippable ? clippable->clippableRect() : nullptr;
    if (!rt) return nullptr;
    for (Transform* t = rt->parent(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (RectMask2D* m : go->GetComponents<RectMask2D>())
            if (m->isActiveAndEnabled() && m->gameObject() != clippable->clippableObject()) return m;
        // A canvas that sorts on its own ends the search.
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->overrideSorting()) break;
    }
    return nullptr;
}

// The walk starts at the clipper's own object. Masks are collected before the canvas test, so one
// that shares an object with the sorting canvas is still included.
void MaskUtilities::GetRectMasksForClip(RectMask2D* clipper, std::vector<RectMask2D*>& masks) {
    masks.clear();
    if (!clipper) return;
    for (Transform* t = clipper->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (RectMask2D* m : go->GetComponents<RectMask2D>())
            if (m->isActiveAndEnabled()) masks.push_back(m);
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->overrideSorting()) break;
    }
}

}  // namespace Engine
