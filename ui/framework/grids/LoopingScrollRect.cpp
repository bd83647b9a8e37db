/*
 * Keeps the content of a looping scroll rect within one wrap length. Moves made by the scroll rect
 * come through SetContentAnchoredPosition, which folds the position and shifts the content start
 * with it; SetScrollAbsolutePosition folds too but leaves that start alone.
 * GetBestUnwrappedPosition works the other way: it may return a target outside the range, so a
 * tween towards it crosses the seam while each step is folded back.
 */
#include "ui/framework/grids/LoopingScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Corvane::UI {

using Engine::Vector2;

void LoopingScrollRect::SetWrappingRules(bool isHorizontal, float maxScrollPosition) {
    m_isHorizontal = isHorizontal;
    m_maxScrollPosition = maxScrollPosition;
}

float LoopingScrollRect::Wrap(float position, float length) {
    if (!(length > 0.0f)) return position;
    // floor rounds down for negatives too: with length 100, -30 becomes 70 and 250 becomes 50. The
    // clamp catches rounding errors at the ends.
    float w = position - length * std::floor(position / length);
    return std::clamp(w, 0.0f, length);
}

float LoopingScrollRect::WrapLength() const {
    if (m_maxScrollPosition > 0.0f) return m_maxScrollPosition;
    Engine::RectTransform* c = content();
    Engine::RectTransform* v = viewRect();
    if (!c || !v) return 0.0f;
    const Engine::Rect cr = c->rect(), vr = v->rect();
    return m_isHorizontal ? cr.width - vr.width : cr.height - vr.height;
}

bool LoopingScrollRect::DoLoopWrapping(float& pos, float& contentStartPos, float maxPos) {
    const float w = Wrap(pos, maxPos);
    const float moved = w - pos;
    // Shifting both values alike keeps the distance between them: with maxPos 100, position -5 and
    // start 20 become 95 and 120.
    contentStartPos += moved;
    pos = w;
    return std::fabs(moved) > 0.1f;
}

float LoopingScrollRect::GetScrollAbsolutePosition() const {
    Engine::RectTransform* c = content();
    if (!c) return 0.0f;
    const Vector2 p = c->anchoredPosition();
    return m_isHorizontal ? -p.x : p.y;
}

void LoopingScrollRect::SetScrollAbsolutePosition(float position) {
    Engine::RectTransform* c = content();
    if (!c) return;
    const float w = Wrap(position, WrapLength());
    const Vector2 current = c->anchoredPosition();
    // The base method is named explicitly to bypass the override, which would wrap again and could
    // notify listeners.
    ScrollRect::SetContentAnchoredPosition(m_isHorizontal ? Vector2{-w, current.y} : Vector2{current.x, w});
}

void LoopingScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const float length = WrapLength();
    bool wrapped = false;
    if (m_isHorizontal) {
        float p = -position.x;
        float start = -m_ContentStartPosition.x;
        wrapped = DoLoopWrapping(p, start, length);
        position.x = -p;
        m_ContentStartPosition.x = -start;
    } else {
        wrapped = DoLoopWrapping(position.y, m_ContentStartPosition.y, length);
    }
    ScrollRect::SetContentAnchoredPosition(position);
    // Listeners (the grids) must see a jump in the frame it happens, not
    // only at the scroll rect's next late update.
    if (wrapped) {
        UpdatePrevData();
        onValueChanged().Invoke(normalizedPosition());
    }
}

float LoopingScrollRect::GetBestUnwrappedPosition(float target, int preferredDirection) const {
    if (m_isHorizontal) preferredDirection = -preferredDirection;
    return GetBestUnwrappedPositionGeneric(target, preferredDirection, GetScrollAbsolutePosition());
}

// Picks among t and its copies one length away. With length 100, going from 80 to 10 is 70 back or
// 30 forward, so the result is 110; from 10 to 90 it is -10. Equal distances cross the seam. With
// a preferred direction, a target equal to the current position gives a full loop.
float LoopingScrollRect::GetBestUnwrappedPositionGeneric(float target, int preferredDirection, float currPosition) const {
    const float length = m_maxScrollPosition;
    if (!(length > 0.0f)) return target;  // no wrapping rules: nothing to choose between
    const float t = Wrap(target, length);
    const float d = t - currPosition;
    if (preferredDirection > 0) return d < 0.0f ? t : t - length;
    if (preferredDirection < 0) return d > 0.0f ? t : t + length;
    if (d < 0.0f) {
        const float forward = length + t - currPosition;
        return forward > -d ? t : t + length;
    }
    const float backward = currPosition - (t - length);
    return backward > d ? t : t - length;
}

}  // namespace Corvane::UI
