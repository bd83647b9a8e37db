#pragma once
// The transform of canvas objects: a rectangle placed inside the parent's
// rectangle by two anchors (fractions of the parent's size), a pivot
// (fraction of its own size) and the pivot's offset from the anchors (the
// anchored position). The anchored position is what is kept: when the
// parent's rectangle changes, or the object moves to another parent keeping
// its local values, the local position follows. A local position written
// through the plain transform calls is taken over at the next read.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Edge : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    // The rectangle in local space, the pivot at the origin.
    Rect rect() const;
    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 v);  // keeps the anchored position, so the rect moves
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // The pivot's position relative to the anchor reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Corners relative to the anchors: lower left and upper right.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // Corners in local and world space: bottom left, top left, top right,
    // bottom right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Places the rect `inset` from one edge of the parent with `size` along
    // that axis; the anchors of that axis both go to that edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Makes the rect `size` long along the axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Sets several values at once with one change notification.
    void SetAnchorsAndOffsets(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                              Vector2 pivot);

    // Raised when layout-driven values should be applied again.
    static Base::Event<RectTransform*> reapplyDrivenProperties;

    // The parent's rect transform, or null for a root.
    RectTransform* parentRect() const;

    std::unique_ptr<Component> CloneComponent() const override {
        return std::unique_ptr<Component>(new RectTransform(*this));
    }


    // Delivered by the engine to the parent; used here to tell objects that
    // moved in or out of this one that their parent changed.
    void OnTransformChildrenChanged() override;

protected:
    RectTransform(const RectTransform& other);

private:
    static Vector2 ReferencePoint(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot);
    Rect ParentRectOrZero() const;
    // Takes over a local position written from outside (this and below).
    void Sync() const;
    void SyncTree() const;
    // Writes the local position from the anchored one.
    void Apply();
    // Runs `change` keeping the anchored positions of this rect and of every
    // rect below it, then notifies the rects whose size changed.
    template <typename F>
    void Modify(F&& change);
    // After the parent's rect changed: moves to keep the anchored position
    // and collects the rects below whose own rect changed.
    void FollowParent(const Rect& oldParentRect, std::vector<Ref<RectTransform>>& changed);
    Rect RectIn(const Rect& parent) const;
    void Notify();
    void ReapplyTree();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_pivot{0.5f, 0.5f};
    mutable Vector2 m_anchoredPosition;
    mutable Vector2 m_syncedLocal;
    std::vector<Ref<Transform>> m_knownChildren;
};

}  // namespace Engine
