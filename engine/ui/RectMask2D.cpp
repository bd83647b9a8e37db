/*
 * Works out one clip rect in canvas space from a set of nested masks and hands it to the
 * registered clip targets. Enabling registers the mask with CanvasUpdateRegistry; PerformClipping
 * then does the work, with one flag asking for the list of masks to be gathered again and another
 * for the rect to be resent even if unchanged.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

RectMask2D::~RectMask2D() { CanvasUpdateRegistry::UnregisterClipper(this); }

void RectMask2D::SetPadding(Vector4 v) {
    m_Padding = v;
    m_ForceClip = true;
}

Rect RectMask2D::canvasRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};  // authored on an object without a rect transform
    Rect r = rt->rect();
    // Padding applies in local units, before any scaling: 0 to 100 across with x = 10 and z = 20
    // becomes 10 to 80.
    r = Rect::MinMaxRect(r.xMin() + m_Padding.x, r.yMin() + m_Padding.y, r.xMax() - m_Padding.z, r.yMax() - m_Padding.w);
    Vector3 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Canvas* c = GetComponentInParent<Canvas>();
    Transform* root = c ? c->rootCanvas()->transform() : nullptr;
    // Inverted extremes, so the first corner sets all four. The result is the box around the
    // corners, which for a rotated rect is larger than the rect itself.
    float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
    for (Vector3& p : corners) {
        p = rt->TransformPoint(p);
        if (root) p = root->InverseTransformPoint(p);
        xmin = std::min(xmin, p.x);
        ymin = std::min(ymin, p.y);
        xmax = std::max(xmax, p.x);
        ymax = std::max(ymax, p.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

void RectMask2D::PerformClipping() {
    if (!isActiveAndEnabled()) return;
    if (m_ShouldRecalculateClipRects) {
        MaskUtilities::GetRectMasksForClip(this, m_Clippers);
        m_ShouldRecalculateClipRects = false;
    }
    // The intersection of every clipper's rect; empty means nothing shows.
    bool validRect = true;
    Rect clip;
    bool first = true;
    for (RectMask2D* m : m_Clippers) {
        Rect r = m->canvasRect();
        if (first) {
            clip = r;
            first = false;
            continue;
        }
        float xmin = std::max(clip.xMin(), r.xMin()), ymin = std::max(clip.yMin(), r.yMin());
        float xmax = std::min(clip.xMax(), r.xMax()), ymax = std::min(clip.yMax(), r.yMax());
        // Rects that merely touch share nothing: 0 to 50 and 50 to 100 give xmin = xmax = 50.
        if (xmax <= xmin || ymax <= ymin) {
            validRect = false;
            clip = Rect();
            break;
        }
        clip = Rect::MinMaxRect(xmin, ymin, xmax, ymax);
    }
    if (first) validRect = false;
    bool changed = !(clip == m_LastClipRectCanvasSpace) || validRect != m_LastValidClipRect;
    if (changed || m_ForceClip)
        for (IClippable* c : m_ClipTargets) c->SetClipRect(clip, validRect);
    // Runs even when the clip is unchanged, since a target may itself have moved in or out of it.
    for (IClippable* c : m_ClipTargets) c->Cull(clip, validRect);
    m_LastClipRectCanvasSpace = clip;
    m_LastValidClipRect = validRect;
    m_ForceClip = false;
}

void RectMask2D::AddClippable(IClippable* clippable) {
    if (!clippable) return;
    m_ShouldRecalculateClipRects = true;
    if (std::find(m_ClipTargets.begin(), m_ClipTargets.end(), clippable) == m_ClipTargets.end())
        m_ClipTargets.push_back(clippable);
    // A new target has not been given the rect yet, though the rect may be the same.
    m_ForceClip = true;
}

void RectMask2D::RemoveClippable(IClippable* clippable) {
    if (!clippable) return;
    m_ShouldRecalculateClipRects = true;
    // Turns clipping off before the target is forgotten, or it would keep the last rect.
    clippable->SetClipRect({}, false);
    std::erase(m_ClipTargets, clippable);
    m_ForceClip = true;
}

// Tests this mask's own padded rect, not the intersection; a disabled mask blocks nothing.
bool RectMask2D::IsRaycastLocationValid(Vector2 sp, const Camera* cam) {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam, m_Padding);
}

void RectMask2D::OnEnable() {
    m_ShouldRecalculateClipRects = true;
    CanvasUpdateRegistry::RegisterClipper(this);
    MaskUtilities::Notify2DMaskStateChanged(this);
}

void RectMask2D::OnDisable() {
    // A copy, because RemoveClippable erases from the member list during the loop.
    auto targets = m_ClipTargets;
    for (IClippable* c : targets) RemoveClippable(c);
    m_ClipTargets.clear();
    m_Clippers.clear();
    CanvasUpdateRegistry::UnregisterClipper(this);
    MaskUtilities::Notify2DMaskStateChanged(this);
}

}  // namespace Engine
