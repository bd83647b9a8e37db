/*
 * Does the work the layout groups share: collecting children, aligning content inside the padding
 * and placing child rects. CalculateLayoutInputHorizontal has to come first in a pass, because it
 * refills the child list and clears the tracker that the placing calls add to. A change outside a
 * layout pass queues a rebuild at once, while one made during a pass waits a frame.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other),
      ILayoutElement(other),
      ILayoutGroup(other),
      m_Padding(other.m_Padding),
      m_ChildAlignment(other.m_ChildAlignment) {}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    RectTransform* rt = rectTransform();
    for (int i = 0; rt && i < rt->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rt->GetChild(i));
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        bool ignored = false;
        for (ILayoutIgnorer* ig : child->gameObject()->GetComponents<ILayoutIgnorer>()) {
            auto* b = dynamic_cast<Behaviour*>(ig);
            // An ignorer that is not a Behaviour has no enabled flag and always counts. One active
            // vote is enough to leave the child out.
            if ((!b || b->enabled()) && ig->ignoreLayout()) ignored = true;
        }
        if (!ignored) m_RectChildren.push_back(child);
    }
    m_Tracker.Clear();
}

// Reads the anchor as a grid three wide, counted row by row: value 5 is column 2, row 1, which
// gives 1.0 across and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    // With a width of 200, padding of 10 on each side and content of 100, the surplus is 80, so
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus negative
    // and moves a centred start back towards or past the edge.
    float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    (axis == 0 ? m_TotalMinSize.x : m_TotalMinSize.y) = totalMin;
    (axis == 0 ? m_TotalPreferredSize.x : m_TotalPreferredSize.y) = totalPreferred;
    (axis == 0 ? m_TotalFlexibleSize.x : m_TotalFlexibleSize.y) = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    Vector2 size = rect->sizeDelta();
    SetChildAlongAxisWithScale(rect, axis, pos, axis == 0 ? size.x : size.y, scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    m_Tracker.Add(this, rect,
                  DrivenTransformProperties::Anchors |
                      (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                                 : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    // Children hang from the top-left corner of the group.
    Vector2 sizeDelta = rect->sizeDelta();
    Vector2 anchored = rect->anchoredPosition();
    Vector2 pivot = rect->pivot();
    // Both anchors end up on one point, so sizeDelta is the size itself and the anchored position
    // is where the pivot lies. With pos 10, size 100, pivot 0.5 and scale 1, x becomes 60 and y
    // becomes -60, as y grows upwards. The scale moves the pivot but is not put into the stored
    // size.
    if (axis == 0) {
        sizeDelta.x = size;
        anchored.x = pos + size * pivot.x * scaleFactor;
    } else {
        sizeDelta.y = size;
        anchored.y = -pos - size * (1.0f - pivot.y) * scaleFactor;
    }
    rect->SetAnchorsAndOffsets(Vector2::up(), Vector2::up(), anchored, sizeDelta, pivot);
}

bool LayoutGroup::isRootLayoutGroup() const {
    Transform* parent = transform() ? transform()->parent() : nullptr;
    return !parent || !parent->gameObject()->GetComponent<ILayoutGroup>();
}

void LayoutGroup::OnDisable() {
    m_Tracker.Clear();
    // Marks directly, because SetDirty drops the request once IsActive is false.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
        return;
    }
    // A change made by the layout pass itself is settled in the next frame.
    auto delayed = [](LayoutGroup* self) -> Base::Routine {
        // The group is a parameter and not a capture: parameters are kept in the coroutine's
        // frame, while captures would live in the lambda object, which is gone once SetDirty
        // returns.
        co_yield Base::NextFrame{};
        LayoutRebuilder::MarkLayoutForRebuild(self->rectTransform());
    };
    StartCoroutine(delayed(this));
}

}  // namespace Engine
