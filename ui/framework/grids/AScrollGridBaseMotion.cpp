// Scroll motion of the grids: jumps and tweens to items, requests kept
// until the grid is initialised, and the spring snap after a drag.
#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/grids/AScrollGridBase.h"
#include "ui/framework/grids/LoopingScrollRect.h"
#include "ui/framework/grids/ScrollGridObject.h"

namespace Corvane::UI {

// The alignment slides the row, padded by one spacing on each side, through the viewport: 0 puts
// it at the start, 1 at the end. With a viewport of 600, a row from 1000 to 1100 and a spacing of
// 10, alignment 0.5 gives 990 - (600 - 120) * 0.5 = 750, so the viewport's middle, 1050, falls on
// the row's middle. The result is not clamped and can be negative for the first rows.
float AScrollGridBase::AbsolutePositionForRow(int rowIdx, float alignment) {
    const float s = GetRowSpacing();
    const float start = GetRowStartY(rowIdx), end = GetRowEndY(rowIdx);
    return (start - s) - (m_viewportHeight - (end - start + 2.0f * s)) * alignment;
}

// Clamps even when the grid wraps, unlike NormalisedPositionFor.
float AScrollGridBase::ScrollPositionForRow(int rowIdx, float alignment) {
    return std::clamp(AbsolutePositionForRow(rowIdx, alignment) / m_scrollContentHeight, 0.0f, 1.0f);
}

float AScrollGridBase::GetScrollPositionForIndex(int objIndex, float alignment) {
    return NormalisedPositionFor(GetAboslutePositionForIndex(objIndex, alignment));
}

void AScrollGridBase::MoveToIndex(int objIndex, float alignment) {
    if (!m_isInitialised) {
        // Replaces any request still waiting, so the last one wins. Duration stays 0, which
        // RefreshScrollPosition takes as a jump rather than a tween.
        m_scrollOnInit = std::make_unique<ScrollOnInit>();
        m_scrollOnInit->ToIndex = objIndex;
        m_scrollOnInit->Alignment = alignment;
        return;
    }
    SetNormalisedScrollPosition(GetScrollPositionForIndex(objIndex, alignment));
    m_dirty |= static_cast<int>(DirtyState::ScrollOrDataChanged);
}

void AScrollGridBase::TweenScrollToIndex(int objIndex, float alignment, float duration, Engine::Ease ease,
                                         int fromObjIndex, Direction direction) {
    if (m_isInitialised) {
        TweenScrollToIndexImpl(objIndex, alignment, duration, ease, fromObjIndex, direction);
        return;
    }
    m_scrollOnInit = std::make_unique<ScrollOnInit>();
    m_scrollOnInit->ToIndex = objIndex;
    m_scrollOnInit->FromIndex = fromObjIndex;
    m_scrollOnInit->Alignment = alignment;
    m_scrollOnInit->Duration = duration;
    m_scrollOnInit->Dir = direction;
    m_scrollOnInit->Ease = ease;
    // The requested item decides where the grid comes to rest, so a waiting snap must not pull it
    // to another row.
    m_beginSnapToMiddleRow = false;
}

void AScrollGridBase::TweenScrollToIndexImpl(int objIndex, float alignment, float duration, Engine::Ease ease,
                                             int fromObjIndex, Direction direction) {
    // A negative fromObjIndex means the tween starts from wherever the grid is now; the 0 is then
    // ignored. Both ends use the same alignment.
    const float from = fromObjIndex >= 0 ? GetAboslutePositionForIndex(fromObjIndex, alignment) : 0.0f;
    TweenScrollToPositions(fromObjIndex >= 0, from, GetAboslutePositionForIndex(objIndex, alignment), duration, ease,
                           direction);
}

// A scroll position is a fraction of the whole content height, not of the height less the
// viewport. A wrapping grid keeps values outside [0, 1], since positions past either end are valid
// there.
float AScrollGridBase::NormalisedPositionFor(float absolute) const {
    const float p = absolute / m_scrollContentHeight;
    return m_infiniteScrolling ? p : std::clamp(p, 0.0f, 1.0f);
}

void AScrollGridBase::TweenScrollToPositions(bool jumpFirst, float from, float target, float duration, Engine::Ease ease,
                                             Direction direction) {
    // The jump has to come before the tween is made, so that the tween sets out from the new
    // position.
    if (jumpFirst) {
        SetNormalisedScrollPosition(NormalisedPositionFor(from));
        m_dirty |= static_cast<int>(DirtyState::ScrollOrDataChanged);
    }
    StopTweenScrolling();
    if (m_infiniteScrolling && m_loopingScrollRect) {
        // Up/Left (1, 4) go backward, Down/Right (3, 2) forward along their
        // own axis; the other axis (and None in a horizontal grid) comes out
        // as 0, the shorter way, or forward. The remainder keeps the
        // dividend's sign, as the looping rect's direction expects.
        const int preferred = ((m_isHorizontal ? 3 : 2) - static_cast<int>(direction)) % 2;
        const float end = m_loopingScrollRect->GetBestUnwrappedPosition(target, preferred);
        LoopingScrollRect* rect = m_loopingScrollRect;
        m_currentTween = Engine::Tweens::To<float>([rect] { return rect->GetScrollAbsolutePosition(); },
                                                   [rect](float v) { rect->SetScrollAbsolutePosition(v); }, end, duration);
    } else {
        // Clamped here rather than through NormalisedPositionFor, because a grid flagged as
        // infinite but without a looping rect also takes this branch.
        const float end = std::clamp(target / m_scrollContentHeight, 0.0f, 1.0f);
        m_currentTween = Engine::Tweens::To<float>([this] { return NormalisedScrollPosition(); },
                                                   [this](float v) { SetNormalisedScrollPosition(v); }, end, duration);
    }
    m_currentTween->SetEase(ease)->SetIgnoreTimeScale(true)->SetTarget(this);
    m_beginSnapToMiddleRow = false;
    // Velocity left over from a drag would otherwise go on moving the content against the tween.
    if (Engine::ScrollRect* scroll = m_scrollRect.get()) scroll->SetVelocity({0, 0});
}

// The same sum as AbsolutePositionForRow, but for the object's own extent, which can differ from
// its row's. Without a template the extent counts as 0 and the object as aligned to the start of
// its row.
float AScrollGridBase::AbsolutePositionForObj(int objIndex, ScrollGridObject* tmpl, float alignment) const {
    const ObjMeta& meta = m_objMetas.at(static_cast<size_t>(objIndex));
    float h0 = 0.0f;
    ScrollGridObject::Anchor anchor = ScrollGridObject::Anchor::AlignStart;
    if (tmpl) {
        if (Engine::RectTransform* rt = tmpl->rectTransform()) h0 = m_isHorizontal ? rt->rect().width : rt->rect().height;
        anchor = tmpl->VerticalAnchor;
    }
    const auto [y, h] = GetObjYPosAndHeight(meta, h0, static_cast<int>(anchor));
    const float s = GetRowSpacing();
    return y - (s + (m_viewportHeight - h - 2.0f * s) * alignment);
}

std::pair<float, float> AScrollGridBase::GetObjYPosAndHeight(const ObjMeta& meta, float height, int anchor) const {
    float y = GetRowStartY(meta.Y);
    // Runs from the start of the first row to the end of the last one spanned, gaps included: Y =
    // 2 with RowSpan = 3 covers rows 2 to 4.
    const float available = GetRowEndY(meta.Y + meta.RowSpan - 1) - y;
    CalculateObjYAndHeight(y, height, anchor, available);
    return {y, height};
}

// Ends scroll tweens and spring snaps alike, as both live in m_currentTween. A request still
// waiting for initialisation is kept.
void AScrollGridBase::StopTweenScrolling() {
    if (m_currentTween) m_currentTween->Kill(false);
    m_currentTween.reset();
}

bool AScrollGridBase::IsTweenScrolling() const {
    // A waiting tween counts as scrolling already, a waiting jump does not.
    return (m_currentTween && m_currentTween->IsPlaying()) || (m_scrollOnInit && m_scrollOnInit->Duration > 0.0f);
}

void AScrollGridBase::RefreshScrollPosition() {
    if (m_scrollOnInit) {
        // Copied and cleared before it is carried out, so a request runs only once. The copy holds
        // just the base fields, so a grid with its own kind of request has to handle it in an
        // override.
        const ScrollOnInit r = *m_scrollOnInit;
        m_scrollOnInit.reset();
        if (r.Duration > 0.0f)
            TweenScrollToIndexImpl(r.ToIndex, r.Alignment, r.Duration, r.Ease, r.FromIndex, r.Dir);
        else
            SetNormalisedScrollPosition(GetScrollPositionForIndex(r.ToIndex, r.Alignment));
    }
    // Read after any jump above, so that the stored position includes it.
    if (Engine::ScrollRect* scroll = m_scrollRect.get()) m_prevScrollPos = scroll->normalizedPosition() * m_scrollContentHeight;
}

void AScrollGridBase::ResetScrollPosition() {
    // A looping grid that snaps starts with row 0 in the middle, where a snap would leave it. That
    // position may be negative, so it goes to the looping rect unclamped. The row count is checked
    // first because row 0 must exist to be measured.
    if (!m_infiniteScrolling || !m_springSnap || m_numRows <= 0 || !m_loopingScrollRect) {
        SetNormalisedScrollPosition(0.0f);
        return;
    }
    m_loopingScrollRect->SetScrollAbsolutePosition(AbsolutePositionForRow(0, 0.5f));
}

void AScrollGridBase::OnBeginDrag() {
    StopTweenScrolling();
    m_beginSnapToMiddleRow = false;
}

void AScrollGridBase::OnEndDrag() {
    // Only asks for the snap; SpringSnapToMiddleRow holds it back until the scroll has slowed down
    // enough.
    if (m_springSnap && !m_objMetas.empty()) m_beginSnapToMiddleRow = true;
}

void AScrollGridBase::SpringSnapToMiddleRow() {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    if (!scroll || m_objMetas.empty() || FirstVisibleObjIndex() > LastVisibleObjIndex()) {
        m_beginSnapToMiddleRow = false;
        return;
    }
    // The sign is turned for horizontal grids so that a positive v means the scroll position is
    // growing on either axis.
    const float v = m_isHorizontal ? -scroll->velocity().x : scroll->velocity().y;
    // Still too fast: the flag stays set, so a later call tries again.
    if (std::fabs(v) >= m_springSnapVelocityBelow) return;
    m_beginSnapToMiddleRow = false;
    if (m_currentTween && m_currentTween->IsPlaying()) return;
    const float p = NormalisedScrollPosition(), H = m_scrollContentHeight, V = m_viewportHeight, d = m_springSnapDuration;
    int first = 0, last = m_numRows - 1;
    // Limits the search to rows in the direction of travel: from the first visible row onward when
    // moving forward, otherwise up to the last visible row.
    if (v > 0.0f)
        first = RowOfObj(FirstVisibleObjIndex());
    else
        last = RowOfObj(LastVisibleObjIndex());
    // Aims at where the viewport's middle would be if the velocity fell evenly to zero over the
    // snap, a distance of v * d / 2. With a start of 1000, a viewport of 600, v = 400 and d = 0.3
    // that is 1000 + 300 + 60 = 1360.
    const int row = FindRowIndexAtPosition(p * H + V * 0.5f + v * d * 0.5f, first, last);
    if (m_infiniteScrolling && m_loopingScrollRect) {
        LoopingScrollRect* rect = m_loopingScrollRect;
        const float end = rect->GetBestUnwrappedPosition(AbsolutePositionForRow(row, 0.5f), 0);
        PrepareSpringSnapCurve(v, end - rect->GetScrollAbsolutePosition());
        m_currentTween = Engine::Tweens::To<float>([rect] { return rect->GetScrollAbsolutePosition(); },
                                                   [rect](float x) { rect->SetScrollAbsolutePosition(x); }, end, d);
    } else {
        // The clamp means rows near either end of the content may come to rest off the middle.
        const float end = std::clamp(AbsolutePositionForRow(row, 0.5f) / H, 0.0f, 1.0f);
        // The offset is turned back into content units to match the velocity; p and end are
        // fractions.
        PrepareSpringSnapCurve(v, H * (end - p));
        m_currentTween = Engine::Tweens::To<float>([this] { return NormalisedScrollPosition(); },
                                                   [this](float x) { SetNormalisedScrollPosition(x); }, end, d);
    }
    // The tween hands the curve its progress; the curve runs over seconds.
    const Engine::AnimationCurve curve = m_springSnapCurve;
    // The curve is captured by value, so preparing another snap does not change a tween already
    // running.
    m_currentTween->SetEase([curve, d](float t) { return curve.Evaluate(t * d); })->SetIgnoreTimeScale(true)->SetTarget(this);
    scroll->SetVelocity({0, 0});
}

// Builds an ease whose opening speed equals the drag's, so the handover shows no jolt. The slope
// is the share of the distance covered per second: 400 / 200 = 2, and 2 * 200 gives back 400. If
// the target lies behind the motion the slope is negative, so the content first carries on and
// then turns back. The flat last key brings it to a stop.
void AScrollGridBase::PrepareSpringSnapCurve(float velocity, float targetOffset) {
    // Already on the row: no slope to start with (and no division by zero).
    const float slope = targetOffset != 0.0f ? velocity / targetOffset : 0.0f;
    m_springSnapCurve.SetKeys({Engine::Keyframe{0.0f, 0.0f, 0.0f, slope}, Engine::Keyframe{m_springSnapDuration, 1.0f, 0.0f, 0.0f}});
    m_hasSpringSnapCurve = true;
}

// A tie goes to R.
int AScrollGridBase::PickClosestRowToPosition(int L, int R, float viewportMiddlePos) {
    return std::fabs(RowMiddle(L) - viewportMiddlePos) < std::fabs(RowMiddle(R) - viewportMiddlePos) ? L : R;
}

// Binary search for the last row whose middle is at or before the position, then a pick between it
// and the next row. With middles at 50, 160 and 270, position 200 finds row 1, and 40 against 70
// keeps it. Row middles must ascend and the range must hold at least one row. A position before
// the first middle leaves best at the first row.
int AScrollGridBase::FindRowIndexAtPosition(float position, int firstRowIndex, int lastRowIndex) {
    int lo = firstRowIndex, hi = lastRowIndex, best = firstRowIndex;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (position < RowMiddle(mid)) {
            if (lo >= mid) break;
            hi = mid - 1;
        } else {
            best = mid;
            if (mid >= hi) break;
            lo = mid + 1;
        }
    }
    // The last row also goes through the pick, so a grid can steer off
    // rows that must not be chosen.
    if (best >= lastRowIndex) return PickClosestRowToPosition(best, best, position);
    return PickClosestRowToPosition(best, best + 1, position);
}

int AScrollGridBase::FindVisibleMiddleRowIndex() {
    if (FirstVisibleObjIndex() > LastVisibleObjIndex()) return INVALID_INDEX;
    // Visible object indexes are turned into rows first, as the search runs over rows.
    return FindRowIndexAtPosition(NormalisedScrollPosition() * m_scrollContentHeight + m_viewportHeight * 0.5f,
                                  RowOfObj(FirstVisibleObjIndex()), RowOfObj(LastVisibleObjIndex()));
}

int AScrollGridBase::FirstIndexOnVisibleMiddleRow() {
    // The answer is cached and reused until the field is set back to NOT_SET. A failed search is
    // not cached, so the next call looks again.
    if (m_firstIndexOnVisibleMiddleRow != NOT_SET) return m_firstIndexOnVisibleMiddleRow;
    const int row = FindVisibleMiddleRowIndex();
    if (row < 0) return NOT_SET;
    for (int x = 0; x < m_numCols; ++x)
        if (CellAt(x, row) != INVALID_INDEX) return m_firstIndexOnVisibleMiddleRow = CellAt(x, row);
    return NOT_SET;
}

int AScrollGridBase::LastIndexOnVisibleMiddleRow() {
    if (m_lastIndexOnVisibleMiddleRow != NOT_SET) return m_lastIndexOnVisibleMiddleRow;
    const int row = FindVisibleMiddleRowIndex();
    if (row < 0) return NOT_SET;
    // Searches from the last column back, since a row's final cells may be empty.
    for (int x = m_numCols - 1; x >= 0; --x)
        if (CellAt(x, row) != INVALID_INDEX) return m_lastIndexOnVisibleMiddleRow = CellAt(x, row);
    return NOT_SET;
}

}  // namespace Corvane::UI
