/*
 * Finds which layout root a change belongs to, queues it and later rebuilds it.
 * MarkLayoutForRebuild climbs to the root, and MarkLayoutRootForRebuild puts one rebuilder for it
 * in s_pending, which owns it while the canvas registry is given a bare pointer. Rebuild runs the
 * four passes, and LayoutComplete ends the rebuilder's life. ForceRebuildLayoutImmediate goes
 * round the queue with a rebuilder on the stack.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::vector<std::unique_ptr<LayoutRebuilder>> LayoutRebuilder::s_pending;

namespace {
template <typename T>
std::vector<T*> EnabledComponents(const RectTransform* rect) {
    std::vector<T*> out;
    GameObject* go = rect->gameObject();
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* t = dynamic_cast<T*>(c);
        if (!t) continue;
        // A component that is not a Behaviour has no enabled state, so it is taken as it is.
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        out.push_back(t);
    }
    return out;
}

template <typename T>
bool HasEnabled(const RectTransform* rect) {
    GameObject* go = rect->gameObject();
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (!dynamic_cast<T*>(c)) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        return true;
    }
    return false;
}

// Children first, so that a parent's inputs see its children's.
template <typename F>
void PerformLayoutCalculation(RectTransform* rect, F&& action) {
    if (!rect || !rect->gameObject()) return;
    auto elements = EnabledComponents<ILayoutElement>(rect);
    // A rect with neither an element nor a group ends the walk, so elements further down are not
    // computed from this root.
    if (elements.empty() && !HasEnabled<ILayoutGroup>(rect)) return;
    for (int i = 0; i < rect->childCount(); ++i)
        PerformLayoutCalculation(dynamic_cast<RectTransform*>(rect->GetChild(i)), action);
    for (ILayoutElement* e : elements) action(*e);
}

// Parents first: self controllers, then the others, then the children. A
// rect without controllers ends the walk; deeper controllers are roots of
// their own.
template <typename F>
void PerformLayoutControl(RectTransform* rect, F&& action) {
    if (!rect || !rect->gameObject()) return;
    auto controllers = EnabledComponents<ILayoutController>(rect);
    if (controllers.empty()) return;
    // Self controllers go first because the others may share out this rect's size among the
    // children, and it has to be settled by then.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (int i = 0; i < rect->childCount(); ++i)
        PerformLayoutControl(dynamic_cast<RectTransform*>(rect->GetChild(i)), action);
}
}  // namespace

LayoutRebuilder::LayoutRebuilder(RectTransform* controller) : m_ToRebuild(controller) {}

Transform* LayoutRebuilder::transform() const { return m_ToRebuild.get(); }

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    if (executing != CanvasUpdate::Layout) return;
    RectTransform* rect = m_ToRebuild.get();
    // The order matters: each control pass uses the inputs computed just before it, and widths are
    // set before vertical inputs are computed because a height can depend on the width, as with
    // wrapped text. With a null rect all four passes return at once.
    PerformLayoutCalculation(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformLayoutControl(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformLayoutCalculation(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformLayoutControl(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::LayoutComplete() {
    // Frees this rebuilder: nothing may touch it after this line.
    auto it = std::find_if(s_pending.begin(), s_pending.end(), [this](auto& p) { return p.get() == this; });
    if (it != s_pending.end()) s_pending.erase(it);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    RectTransform* layoutRoot = rect;
    bool validLayoutGroup = true;
    // Stops at the first parent without an enabled group. If C sits in B and B in A, and only B
    // and C have groups, marking a child of C makes B the root; a group above A is not reached.
    for (RectTransform* parent = rect->parentRect(); validLayoutGroup && parent; parent = parent->parentRect()) {
        validLayoutGroup = HasEnabled<ILayoutGroup>(parent);
        if (validLayoutGroup) layoutRoot = parent;
    }
    // With no group above, the rect itself must control something.
    if (layoutRoot == rect && !HasEnabled<ILayoutController>(rect)) return;
    MarkLayoutRootForRebuild(layoutRoot);
}

void LayoutRebuilder::MarkLayoutRootForRebuild(RectTransform* controller) {
    // Rebuilders whose rect went away without completing are dropped here.
    std::erase_if(s_pending, [](auto& p) {
        // While a layout pass runs, the registry may still be working through its rebuilders, so
        // dead ones are kept until a later call.
        return p->IsDestroyed() && !CanvasUpdateRegistry::IsRebuildingLayout();
    });
    // One rebuilder per root is enough: marking ten children of the same group queues a single
    // rebuild.
    for (auto& p : s_pending)
        if (p->m_ToRebuild.get() == controller) return;
    auto rebuilder = std::make_unique<LayoutRebuilder>(controller);
    // Ownership passes to s_pending only if the registry accepts the rebuilder; otherwise it is
    // freed on return.
    if (CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(rebuilder.get()))
        s_pending.push_back(std::move(rebuilder));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    // This one never enters s_pending, so a rebuild already queued for the same root stays queued.
    LayoutRebuilder rebuilder(layoutRoot);
    rebuilder.Rebuild(CanvasUpdate::Layout);
}

}  // namespace Engine
