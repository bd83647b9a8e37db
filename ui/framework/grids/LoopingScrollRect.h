#pragma once
// A scroll rect whose content position wraps around along one axis: every
// move of the content (drag, inertia, elasticity, the normalised-position
// setters) is folded into [0, L], L being the wrap length, so content that
// repeats itself scrolls on without end. The scroll position is one float:
// the content's anchored y in a vertical rect, minus its anchored x in a
// horizontal one; p and p + L show the same picture.
//
// A scroll grid over this rect sets the wrap length to one pass of its
// items. Until then (L not positive) the rect wraps at the content's length
// minus the viewport's; when that is not positive either, it does not wrap.
#include "engine/ui/ScrollRect.h"

namespace Corvane::UI {

class LoopingScrollRect : public Engine::Cloneable<LoopingScrollRect, Engine::ScrollRect> {
public:
    LoopingScrollRect() = default;

    float MaxScrollPosition() const { return m_maxScrollPosition; }
    bool IsHorizontal() const { return m_isHorizontal; }
    void SetWrappingRules(bool isHorizontal, float maxScrollPosition);

    float GetScrollAbsolutePosition() const;
    // Moves the content to the wrapped position (tweens drive this with
    // unwrapped values).
    void SetScrollAbsolutePosition(float position);

    // An unwrapped target for a tween that starts at the current position:
    // preferredDirection > 0 goes towards smaller positions, < 0 towards
    // larger ones, 0 the shorter way. In a horizontal rect the direction is
    // taken in the horizontal sense (negated).
    float GetBestUnwrappedPosition(float target, int preferredDirection) const;
    float GetBestUnwrappedPositionGeneric(float target, int preferredDirection, float currPosition) const;

    // The wrap rule on its own: folds pos into [0, maxPos], moves
    // contentStartPos by the same amount; true when that moved it by more
    // than 0.1. With maxPos not positive nothing moves.
    static bool DoLoopWrapping(float& pos, float& contentStartPos, float maxPos);
    static float Wrap(float position, float length);

    // The length the rect wraps at now (see above); not positive: no wrap.
    float WrapLength() const;

protected:
    void SetContentAnchoredPosition(Engine::Vector2 position) override;

public:
    bool m_isHorizontal = false;
    float m_maxScrollPosition = -1.0f;
};

}  // namespace Corvane::UI
