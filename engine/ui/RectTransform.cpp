/*
 * Derives a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position. Changes to the fields that shape the rect run through Modify, which syncs the subtree,
 * applies the change, repositions the rects below and then notifies those whose rect differs. Sync
 * works the other way: m_syncedLocal remembers the last reconciled local position, so a differing
 * one is turned back into an anchored position. That conversion uses the current anchors and
 * parent rect, so it has to run before either changes. Reparenting reaches the parent through
 * OnTransformChildrenChanged, which reapplies the moved subtree and informs its UI components.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/runtime/ComponentLifecycle.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

Base::Event<RectTransform*> RectTransform::reapplyDrivenProperties;

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      m_anchorMin(other.m_anchorMin),
      m_anchorMax(other.m_anchorMax),
      m_sizeDelta(other.m_sizeDelta),
      m_pivot(other.m_pivot) {
    // The source may hold a local position it has not taken over yet, so it is synced before these
    // two fields are copied; that is why they are not in the initializer list.
    other.Sync();
    m_anchoredPosition = other.m_anchoredPosition;
    m_syncedLocal = other.m_syncedLocal;
}

Vector2 RectTransform::ReferencePoint(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    // The pivot picks a point between the two anchors. With parent x -100, width 200, anchors 0.25
    // and 0.75 and pivot 1, the result is -100 + 200 * 0.75 = 50.
    return {parent.x + parent.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            parent.y + parent.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

// Also null when the parent is a plain Transform, because the cast fails.
RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRectOrZero() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect();
}

Rect RectTransform::rect() const {
    Rect parent = ParentRectOrZero();
    // The anchor span gives a share of the parent and the size delta adds to it: parent width 400,
    // anchors 0 and 1 and delta -20 give 380, and pivot 0.5 puts x at -190. Nothing is cached, so
    // a call walks up through the rect parents.
    Vector2 size{parent.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                 parent.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void RectTransform::Sync() const {
    Vector3 local = localPosition();
    // Apply stores exactly what it wrote, so an exact comparison is enough to spot a write from
    // elsewhere. A change of z alone is ignored.
    if (local.x == m_syncedLocal.x && local.y == m_syncedLocal.y) return;
    Vector2 ref = ReferencePoint(ParentRectOrZero(), m_anchorMin, m_anchorMax, m_pivot);
    m_anchoredPosition = {local.x - ref.x, local.y - ref.y};
    m_syncedLocal = {local.x, local.y};
}

void RectTransform::SyncTree() const {
    Sync();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->SyncTree();
}

// Does not sync first: a caller that wants to keep a local position written from outside must call
// Sync before this, or it is overwritten.
void RectTransform::Apply() {
    Vector2 ref = ReferencePoint(ParentRectOrZero(), m_anchorMin, m_anchorMax, m_pivot);
    Vector2 local = ref + m_anchoredPosition;
    SetLocalPosition({local.x, local.y, localPosition().z});
    // Without this the next Sync would take the position just written for an outside change.
    m_syncedLocal = local;
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return m_anchoredPosition;
}

// Bypasses Modify because the anchored position does not enter rect(): the size stays, and
// children keep their local positions.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    m_anchoredPosition = v;
    Apply();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector3 local = localPosition();
    // Depth goes first, with x and y unchanged, because Apply later keeps whatever z the local
    // position holds.
    SetLocalPosition({local.x, local.y, v.z});
    SetAnchoredPosition({v.x, v.y});
}

// Same formula as rect(), but against a given parent rectangle, so FollowParent can work out what
// this rect was before the parent changed.
Rect RectTransform::RectIn(const Rect& parent) const {
    Vector2 size{parent.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                 parent.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

template <typename F>
void RectTransform::Modify(F&& change) {
    // The whole subtree is synced while the old rects still hold; afterwards an outside position
    // would be converted against the wrong reference point.
    SyncTree();
    Rect before = rect();
    change();
    Apply();
    Rect now = rect();
    // A pivot change shifts x and y of the rect and so counts as a change even at equal size. If
    // the rect is equal, the children's reference points are too, and they need no update.
    if (now == before) return;
    std::vector<Ref<RectTransform>> changed;
    changed.emplace_back(this);
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->FollowParent(before, changed);
    // Notifications wait until all positions below are applied, so handlers see a settled tree. An
    // entry whose reference has become null by its turn is skipped.
    for (auto& r : changed)
        if (RectTransform* rt = r.get()) rt->Notify();
}

void RectTransform::FollowParent(const Rect& oldParentRect, std::vector<Ref<RectTransform>>& changed) {
    Rect before = RectIn(oldParentRect);
    // Applied before the comparison because a rect can move without changing size: with both
    // anchors at 1 and parent pivot 0.5, a parent growing from 100 to 200 moves the reference from
    // 50 to 100.
    Apply();
    if (rect() == before) return;  // same rect: nothing below moves either
    changed.emplace_back(this);
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->FollowParent(before, changed);
}

void RectTransform::Notify() {
    GameObject* go = gameObject();
    if (!go) return;
    // Targets are gathered before the first call, so a handler that adds or removes components
    // does not disturb the loop over them.
    std::vector<Ref<Component>> targets;
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c->isLive() && ComponentLifecycle::Wants(c, Hook::OnRectTransformDimensionsChange)) targets.emplace_back(c);
    }
    for (auto& t : targets)
        if (Component* c = t.get()) ComponentLifecycle::Call(c, &Component::OnRectTransformDimensionsChange);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Modify([&] { m_anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Modify([&] { m_anchorMax = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    Modify([&] { m_pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Modify([&] { m_sizeDelta = v; });
}

void RectTransform::SetAnchorsAndOffsets(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPos, Vector2 sizeDelta,
                                         Vector2 pivot) {
    Modify([&] {
        m_anchorMin = anchorMin;
        m_anchorMax = anchorMax;
        m_sizeDelta = sizeDelta;
        m_pivot = pivot;
        // Assigned inside the change, after Modify has synced; set earlier, it could be
        // overwritten by that sync.
        m_anchoredPosition = anchoredPos;
    });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower left corner and leaves the upper right in place. With anchored 10, size 100
    // and pivot 0.5, offsetMin is -40; setting -20 gives offset 20, size 80 and anchored 20, while
    // offsetMax stays 60.
    Vector2 offset = v - offsetMin();
    Modify([&] {
        m_sizeDelta -= offset;
        m_anchoredPosition += Vector2::Scale(offset, Vector2::one() - m_pivot);
    });
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    // Mirror of SetOffsetMin: the growth is shared out by the pivot itself, so the lower left
    // corner stays.
    Vector2 offset = v - offsetMax();
    Modify([&] {
        m_sizeDelta += offset;
        m_anchoredPosition += Vector2::Scale(offset, m_pivot);
    });
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    Modify([&] {
        float& amin = axis == 0 ? m_anchorMin.x : m_anchorMin.y;
        float& amax = axis == 0 ? m_anchorMax.x : m_anchorMax.y;
        // With both anchors equal the parent's size drops out, so the size delta is the size
        // itself.
        amin = amax = anchorValue;
        (axis == 0 ? m_sizeDelta.x : m_sizeDelta.y) = size;
        // The anchored position is measured to the pivot, not the edge. Right edge, inset 10, size
        // 50 and pivot 0.5 give -10 - 25 = -35, which leaves the right side 10 inside the parent.
        float p = axis == 0 ? m_pivot.x : m_pivot.y;
        (axis == 0 ? m_anchoredPosition.x : m_anchoredPosition.y) = end ? -inset - size * (1.0f - p) : inset + size * p;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent = ParentRectOrZero();
    Vector2 sd = m_sizeDelta;
    // Solves the size formula of rect() for the delta: parent 400, anchors 0 and 1 and a wanted
    // size of 300 give -100.
    if (i == 0)
        sd.x = size - parent.width * (m_anchorMax.x - m_anchorMin.x);
    else
        sd.y = size - parent.height * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(sd);
}

namespace {
// Tells an object that moved to another parent, and everything below it.
void SendParentChanged(GameObject* go) {
    go->VisitTree([](GameObject* o) {
        for (size_t i = 0; i < o->componentCount(); ++i)
            if (auto* ui = dynamic_cast<UIBehaviour*>(o->GetComponentAt(i)); ui && ui->isLive()) {
                ui->OnTransformParentChanged();
                ui->OnCanvasHierarchyChanged();
            }
    });
}
}  // namespace

void RectTransform::OnTransformChildrenChanged() {
    std::vector<Ref<Transform>> now;
    for (int i = 0; i < childCount(); ++i) now.emplace_back(GetChild(i));
    // Collects arrivals and departures by comparing the current children with the list kept from
    // the last call; a mere reorder yields nothing.
    std::vector<Ref<Transform>> moved;
    for (auto& child : now)
        if (std::find(m_knownChildren.begin(), m_knownChildren.end(), child) == m_knownChildren.end())
            moved.push_back(child);
    for (auto& child : m_knownChildren)
        if (child && std::find(now.begin(), now.end(), child) == now.end()) moved.push_back(child);
    // Stored before any callback runs, so a nested call caused by one compares against the new
    // list.
    m_knownChildren = std::move(now);
    for (auto& t : moved) {
        Transform* child = t.get();
        if (!child || !child->gameObject()) continue;
        // One that left for another rect parent is handled by that parent.
        bool arrived = child->parent() == this;
        // A child that left for a plain parent, or for none, is still handled here.
        if (!arrived && dynamic_cast<RectTransform*>(child->parent())) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ReapplyTree();
        SendParentChanged(child->gameObject());
    }
}

void RectTransform::ReapplyTree() {
    // A local position written by the move (world position kept) is taken
    // over; otherwise the anchored position is applied in the new parent.
    Sync();
    // Runs after Sync and before the children, and Notify follows without comparing rects, so a
    // moved rect is told even when its size is the same.
    Apply();
    Notify();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->ReapplyTree();
}

}  // namespace Engine
