/*
 * Computes a uniform scale from the ratio of parent size to content size and writes it, with a
 * matching anchored position, to the component's own rect. Setters, enabling, SetDirty and rect
 * size changes all end in UpdateRect, which works only while the component is active. UpdateRect
 * also remembers the parent size it used, and LateUpdate compares against that to catch parent
 * changes.
 */
#include "ui/framework/images/ImageContentFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::UI {

using Engine::Vector2;

namespace {
// Float equality in which NaN equals NaN.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

void ImageContentFitter::SetContentFitMode(FitMode value) {
    if (m_fitMode == value) return;
    m_fitMode = value;
    if (IsActive()) UpdateRect();
}

void ImageContentFitter::SetContentRect(Engine::Rect value) {
    if (Same(m_contentRect.x, value.x) && Same(m_contentRect.y, value.y) && Same(m_contentRect.width, value.width) &&
        Same(m_contentRect.height, value.height))
        return;
    m_contentRect = value;
    if (IsActive()) UpdateRect();
}

Engine::RectTransform* ImageContentFitter::rectTransform() {
    if (!m_rect) m_rect = dynamic_cast<Engine::RectTransform*>(transform());
    return m_rect;
}

void ImageContentFitter::SetDirty() {
    if (IsActive()) UpdateRect();
}

Vector2 ImageContentFitter::GetParentSize() const {
    auto* parent = dynamic_cast<const Engine::RectTransform*>(transform()->parent());
    return parent ? parent->rect().size() : Vector2{};
}

void ImageContentFitter::OnEnable() {
    UIBehaviour::OnEnable();
    if (IsActive()) UpdateRect();
}

void ImageContentFitter::OnDisable() {
    m_tracker.Clear();
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

void ImageContentFitter::LateUpdate() {
    // The threshold applies to the squared distance, so a change below about 0.00001 units is
    // ignored.
    if ((GetParentSize() - m_cachedParentSize).sqrMagnitude() >= 1e-10f) UpdateRect();
}

void ImageContentFitter::UpdateRect() {
    if (!IsActive()) return;
    // Clearing first means that a switch to None, which returns below, leaves the rect undriven at
    // its last position and scale.
    m_tracker.Clear();
    const Vector2 parent = GetParentSize();
    // Stored before the mode is looked at, so LateUpdate stays quiet in None mode too.
    m_cachedParentSize = parent;
    const Engine::Rect content = m_contentRect;
    // An empty content side counts as the parent's own: ratio 1 (also when
    // the parent side is empty too, where dividing would give NaN).
    const float byWidth = content.width != 0.0f ? parent.x / content.width : 1.0f;
    const float byHeight = content.height != 0.0f ? parent.y / content.height : 1.0f;
    float scale = 1.0f;
    switch (m_fitMode) {
        case FitMode::FitHeight: scale = byHeight; break;
        case FitMode::FitWidth: scale = byWidth; break;
        case FitMode::Shrink: scale = std::max(byWidth, byHeight); break;
        case FitMode::Expand: scale = std::min(byWidth, byHeight); break;
        default: return;
    }
    Engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    m_tracker.Add(this, rect,
                  Engine::DrivenTransformProperties::AnchoredPosition | Engine::DrivenTransformProperties::Scale);
    // The content's centre is scaled and negated to bring it to the anchor. With a 200 x 100
    // parent and content (0, 0, 100, 100) the ratios are 2 and 1: Shrink scales by 2 and moves to
    // (-100, -100), Expand scales by 1 and moves to (-50, -50).
    rect->SetAnchoredPosition(Vector2{content.x + content.width * 0.5f, content.y + content.height * 0.5f} * -scale);
    rect->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Corvane::UI
