/*
 * Lays out and scrolls a grid of objects in its own axes: width runs across the columns and height
 * along the scroll direction, and a horizontal grid swaps the two when it reads or writes rects. A
 * changed viewport arrives through LayoutComplete, which leads to ResetGrid; that measures the
 * viewport, picks and sizes the columns, rebuilds through CreateGrid if needed and sets dirty
 * flags. Scroll events set the same flags, and LateUpdate turns them into a PopulateGrid call. The
 * object metas and the cell lookup connect rows and columns to object indexes for the visibility
 * searches.
 */
#include "ui/framework/grids/AScrollGridBase.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "ui/framework/grids/LoopingScrollRect.h"
#include "ui/framework/grids/ScrollGridObject.h"

namespace Corvane::UI {

using Engine::RectTransform;
using Engine::Vector2;

namespace {
const std::vector<AScrollGridBase::ColumnPreference> kDefaultColumnPreferences{{1, false}};
}

// Copies the settings and the scroll rect reference only. The pool, the scroll subscription, the
// cached view rect and the built layout are left out, so a copy has to go through its own Start
// and layout.
AScrollGridBase::AScrollGridBase(const AScrollGridBase& other)
    : UIBehaviour(other),
      ICanvasElement(other),
      m_isHorizontal(other.m_isHorizontal),
      m_columnProfiles(other.m_columnProfiles),
      m_springSnap(other.m_springSnap),
      m_springSnapVelocityBelow(other.m_springSnapVelocityBelow),
      m_springSnapDuration(other.m_springSnapDuration),
      m_cellSpacing(other.m_cellSpacing),
      m_paddingTop(other.m_paddingTop),
      m_paddingBottom(other.m_paddingBottom),
      m_paddingLeft(other.m_paddingLeft),
      m_paddingRight(other.m_paddingRight),
      m_maintainZOrder(other.m_maintainZOrder),
      m_reverseZOrderOfRows(other.m_reverseZOrderOfRows),
      m_scrollRect(other.m_scrollRect),
      m_despawnPooledObjectsOnDestroy(other.m_despawnPooledObjectsOnDestroy),
      m_defaultObjectsOnlyPlaceholders(other.m_defaultObjectsOnlyPlaceholders),
      m_refreshOnLayoutChange(other.m_refreshOnLayoutChange) {}

// Prefers the scroll rect's viewport and falls back to its own transform. The result is cached and
// looked up again once the cached reference yields null.
RectTransform* AScrollGridBase::ViewRect() {
    if (RectTransform* v = m_viewRect.get()) return v;
    Engine::ScrollRect* scroll = m_scrollRect.get();
    if (!scroll) return nullptr;
    m_viewRect = scroll->viewport() ? scroll->viewport() : scroll->rectTransform();
    return m_viewRect.get();
}

void AScrollGridBase::Start() {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    // The flag keeps a second Start from adding the handler twice.
    if (scroll && !m_subscribed) {
        scroll->onValueChanged().Add(Base::Delegate<void(Vector2)>(this, &AScrollGridBase::OnScrollValueChanged));
        m_subscribed = true;
    }
    // A null scroll rect also casts to null, which leaves infinite scrolling off.
    m_loopingScrollRect = dynamic_cast<LoopingScrollRect*>(scroll);
    m_infiniteScrolling = m_loopingScrollRect != nullptr;
    // Holds back ResetAll until LayoutComplete has seen a viewport size to build for.
    m_pendingLayout = true;
}

void AScrollGridBase::OnDestroy() {
    // Runs before the base class's part, while the grid can still reach its scroll rect and pool.
    Teardown();
    UIBehaviour::OnDestroy();
}

// Can run more than once: the handler is removed only while m_subscribed is set, and the flag is
// cleared afterwards.
void AScrollGridBase::Teardown() {
    if (m_subscribed) {
        if (Engine::ScrollRect* scroll = m_scrollRect.get())
            scroll->onValueChanged().Remove(Base::Delegate<void(Vector2)>(this, &AScrollGridBase::OnScrollValueChanged));
        m_subscribed = false;
    }
    StopTweenScrolling();
    // Otherwise the registry could still call LayoutComplete on a grid that is gone.
    Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    if (m_despawnPooledObjectsOnDestroy && m_scrollGridPool) m_scrollGridPool->DespawnAllObjects();
}

void AScrollGridBase::OnDragListenerRectTransformDimensionsChange(ScrollGridTransformChangeListener*) {
    // Only queues a rebuild; the new size is read in LayoutComplete, after the layout pass.
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
}

void AScrollGridBase::LayoutComplete() {
    if (IsDestroyed()) return;
    RectTransform* view = ViewRect();
    if (!view) return;
    const Engine::Rect r = view->rect();
    const float width = m_isHorizontal ? r.height : r.width;
    const float height = m_isHorizontal ? r.width : r.height;
    // Ends the work when neither side changed, so repeated layout passes do not rebuild the grid.
    if (m_viewportHeight == height && m_viewportWidth == width) return;
    // The flag has to be cleared before the ResetAll below, which returns at once while it is set.
    if (m_pendingLayout) {
        ResetContentAnchors();
        m_pendingLayout = false;
    }
    if (m_scrollGridPool)
        ResetGrid(false, DirtyState::LayoutChanged);
    else
        ResetAll(true);
    // Fills the grid now instead of in LateUpdate, and clears the flags so that LateUpdate does
    // not do it a second time.
    if (m_refreshOnLayoutChange) {
        PopulateGrid();
        m_dirty = 0;
    }
}

void AScrollGridBase::ResetContentAnchors() {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // The content is pinned to the edge where scrolling starts and stretched across the other
    // axis. UpdateContentSize relies on this when it sets a size delta of 0 across the columns.
    if (m_isHorizontal)
        content->SetAnchorsAndOffsets({0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
    else
        content->SetAnchorsAndOffsets({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    content->SetLocalScale({1, 1, 1});
}

void AScrollGridBase::SetColumnPreferences(std::vector<ColumnPreference> columns) {
    m_columnPreferences = std::move(columns);
    ResetAll(true);
}

void AScrollGridBase::ResetAll(bool resetScrollPosition) {
    // Without profiles or preferences the grid still builds: one flexible
    // column over the whole width (SelectColumnPreferences).
    if (m_pendingLayout || !IsProviderSet()) return;
    if (!m_scrollRect.get() || !m_scrollRect->content()) return;
    // The pool is reset before the rebuild because its objects belong to the indexes of the old
    // layout.
    if (m_scrollGridPool) m_scrollGridPool->Reset();
    ResetGrid(resetScrollPosition, DirtyState::ScrollOrDataChanged);
}

// The order matters: the viewport width selects the column profile, the profile gives the column
// positions, and only then can the rows be created.
void AScrollGridBase::ResetGrid(bool resetScrollPosition, DirtyState targetDirtyState) {
    m_firstIndexOnVisibleMiddleRow = m_lastIndexOnVisibleMiddleRow = NOT_SET;
    // Kept from before the measurement, because infinite scrolling has to rebuild when the height
    // differs.
    const float oldHeight = m_viewportHeight;
    if (RectTransform* view = ViewRect()) {
        const Engine::Rect r = view->rect();
        m_viewportWidth = m_isHorizontal ? r.height : r.width;
        m_viewportHeight = m_isHorizontal ? r.width : r.height;
    }
    SelectColumnPreferences();
    const bool columnsChanged = UpdateColumnPositions();
    const bool canBuild = IsProviderSet() && m_scrollRect.get() && m_scrollRect->content();
    // A layout change that keeps the column count reuses the existing metas; the new widths are
    // already stored by then.
    if (canBuild && (targetDirtyState == DirtyState::ScrollOrDataChanged || columnsChanged ||
                     (m_infiniteScrolling && oldHeight != m_viewportHeight))) {
        UpdateContentSize(CreateGrid());
    } else if (m_scrollRect.get() && m_scrollRect->content()) {
        // Without a rebuild the content keeps its size and only the scroll range changes: content
        // of 1000 in a viewport of 300 leaves 700.
        const Vector2 size = m_scrollRect->content()->sizeDelta();
        m_scrollContentHeight = (m_isHorizontal ? size.x : size.y) - m_viewportHeight;
    }
    if (resetScrollPosition) ResetScrollPosition();
    // Added to the flags rather than assigned, so a change still waiting for LateUpdate is not
    // lost.
    m_dirty |= static_cast<int>(targetDirtyState);
}

void AScrollGridBase::SelectColumnPreferences() {
    if (m_columnProfiles.empty() || m_columnProfiles[0].ColumnPreferences.empty()) {
        m_columnPreferences = kDefaultColumnPreferences;
        return;
    }
    // The last profile whose threshold lies below the width wins, so profiles belong in ascending
    // order; profile 0 is the fallback whatever its threshold. With thresholds 0, 600 and 900, a
    // width of 700 picks index 1, and exactly 600 stays with index 0.
    size_t chosen = 0;
    for (size_t i = 1; i < m_columnProfiles.size(); ++i)
        if (m_viewportWidth > m_columnProfiles[i].WidthGreaterThan) chosen = i;
    m_columnPreferences = m_columnProfiles[chosen].ColumnPreferences;
}

void AScrollGridBase::GetColumnSpacing(float& spacing, float& start, float& end) const {
    spacing = m_isHorizontal ? m_cellSpacing.y : m_cellSpacing.x;
    start = m_isHorizontal ? m_paddingTop : m_paddingLeft;
    end = m_isHorizontal ? m_paddingBottom : m_paddingRight;
}

// Fixed columns take their width first and the rest is split by shares. Width 320, padding 10 on
// both sides, spacing 10 and columns fixed 100, share 1, share 2: available is 280, a share is 60,
// the widths are 100, 60 and 120, and the positions are 10, 120 and 190. The result tells only
// whether the number of columns changed, not their widths.
bool AScrollGridBase::UpdateColumnPositions() {
    const size_t n = m_columnPreferences.size();
    const bool changed = m_columnPositions.size() != n;
    if (changed) {
        m_columnPositions.assign(n, 0.0f);
        m_columnWidths.assign(n, 0.0f);
    }
    float spacing = 0, start = 0, end = 0;
    GetColumnSpacing(spacing, start, end);
    const float available = m_viewportWidth - (start + end + spacing * (static_cast<float>(n) - 1.0f));
    float fixedTotal = 0.0f;
    int shares = 0;
    for (const ColumnPreference& c : m_columnPreferences) {
        if (c.IsFixed)
            fixedTotal += static_cast<float>(c.Width);
        else
            shares += c.Width;
    }
    // With fixed columns alone there are no shares, and the test avoids a division by zero.
    const float unit = shares >= 1 ? (available - fixedTotal) / static_cast<float>(shares) : 0.0f;
    float x = start;
    for (size_t i = 0; i < n; ++i) {
        const ColumnPreference& c = m_columnPreferences[i];
        const float width = c.IsFixed ? static_cast<float>(c.Width) : unit * static_cast<float>(c.Width);
        m_columnPositions[i] = x;
        m_columnWidths[i] = width;
        x += spacing + width;
    }
    return changed;
}

// Each buffer entry counts the rows for which that column is still taken. Returns the start of the
// leftmost run of free columns that is wide enough: {1, 0, 0} with span 2 gives 1. INVALID_INDEX
// means no run fits.
int AScrollGridBase::FindFreeColInRowUsage(const std::vector<int>& buffer, int colSpan) {
    const int n = static_cast<int>(buffer.size());
    int run = 0;
    for (int c = 0; c < n; ++c) {
        run = buffer[static_cast<size_t>(c)] == 0 ? run + 1 : 0;
        if (run >= colSpan) return c - colSpan + 1;
    }
    return INVALID_INDEX;
}

// One step down by a row. Free columns stay at 0, since a negative count would no longer read as
// free.
void AScrollGridBase::SubtractFromRowUsage(std::vector<int>& buffer) {
    for (int& count : buffer)
        if (count > 0) --count;
}

// An object two rows high adds 2 to its columns, which become free again after two calls of
// SubtractFromRowUsage. Columns past the buffer are ignored.
void AScrollGridBase::AddToRowUsage(std::vector<int>& buffer, int colIdx, int colSpan, int rowSpan) {
    for (int c = colIdx; c < colIdx + colSpan && c < static_cast<int>(buffer.size()); ++c) buffer[static_cast<size_t>(c)] += rowSpan;
}

void AScrollGridBase::CreateMetaIdxLookupGrid(int numObjs, int numCols, int numRows) {
    m_numCols = std::max(0, numCols);
    m_numRows = std::max(0, numRows);
    // Stored column by column: with 3 rows, cell (2, 1) is entry 2 * 3 + 1 = 7. Cells no object
    // covers keep INVALID_INDEX.
    m_metaIdxLookup.assign(static_cast<size_t>(m_numCols) * static_cast<size_t>(m_numRows), INVALID_INDEX);
    for (int k = 0; k < numObjs && k < static_cast<int>(m_objMetas.size()); ++k) {
        const ObjMeta& m = m_objMetas[static_cast<size_t>(k)];
        // Spans reaching past the grid are cut at its edge; where objects overlap, the higher
        // index takes the cell.
        for (int x = m.X; x < m.X + m.ColSpan && x < m_numCols; ++x)
            for (int y = m.Y; y < m.Y + m.RowSpan && y < m_numRows; ++y)
                m_metaIdxLookup[static_cast<size_t>(x) * m_numRows + y] = k;
    }
}

void AScrollGridBase::UpdateContentSize(float height) {
    RectTransform* content = m_scrollRect->content();
    const float h = m_hasObjMetas ? height : 0.0f;
    content->SetSizeDelta(m_isHorizontal ? Vector2{h, 0} : Vector2{0, h});
    // This is the scrollable distance, not the content height; it is negative when the content is
    // shorter than the viewport.
    m_scrollContentHeight = height - m_viewportHeight;
}

float AScrollGridBase::NormalisedScrollPosition() const {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    if (!scroll) return 0.0f;
    // Here 0 is the start of the grid in both directions. The scroll rect's vertical position is 1
    // at the top, so it is turned round; the setter does the reverse.
    return m_isHorizontal ? scroll->horizontalNormalizedPosition() : 1.0f - scroll->verticalNormalizedPosition();
}

void AScrollGridBase::SetNormalisedScrollPosition(float value) {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    if (!scroll) return;
    if (m_isHorizontal)
        scroll->SetHorizontalNormalizedPosition(value);
    else
        scroll->SetVerticalNormalizedPosition(1.0f - value);
}

void AScrollGridBase::OnScrollValueChanged(Vector2 p) {
    if (!IsProviderSet() || !m_isInitialised) return;
    // The normalised position is scaled to layout units, and moves of up to 0.1 are ignored. With
    // a range of 700, a step of 0.0001 is 0.07 and is skipped, while 0.001 is 0.7 and marks the
    // grid dirty.
    if (std::fabs(p.x * m_scrollContentHeight - m_prevScrollPos.x) > 0.1f ||
        std::fabs(p.y * m_scrollContentHeight - m_prevScrollPos.y) > 0.1f)
        m_dirty |= static_cast<int>(DirtyState::ScrollOrDataChanged);
}

void AScrollGridBase::LateUpdate() {
    // However many events set flags during a frame, the grid is populated once here, and snapping
    // then starts from the current objects.
    if (m_dirty != 0) {
        PopulateGrid();
        m_dirty = 0;
    }
    if (m_beginSnapToMiddleRow) SpringSnapToMiddleRow();
}

void AScrollGridBase::Initialise() {
    // Set before the event is raised, so that a handler which scrolls the grid is no longer
    // ignored by OnScrollValueChanged.
    m_isInitialised = true;
    RaiseInitialised();
}

std::pair<int, int> AScrollGridBase::FindFirstAndLastVisibleRowIndexes() {
    // The clamp keeps a position pulled past either end inside the grid. Position 0.5 with a range
    // of 700 and a viewport of 300 covers 350 to 650.
    const float start = std::clamp(NormalisedScrollPosition(), 0.0f, 1.0f) * m_scrollContentHeight;
    return {FindFirstVisibleRowIndex(start), FindLastVisibleRowIndex(start + m_viewportHeight)};
}

// Binary search for the first row that ends at or after `start`, which needs row ends in ascending
// order. A start beyond every row gives the last row; an empty grid gives 0, which
// FindFirstVisibleObj rejects.
int AScrollGridBase::FindFirstVisibleRowIndex(float start) const {
    int lo = 0, hi = m_numRows - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (start > GetRowEndY(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int AScrollGridBase::FindLastVisibleRowIndex(float end) const {
    int lo = 0, hi = m_numRows - 1;
    while (lo < hi) {
        // Rounds up, because `lo = mid` would otherwise never advance with lo 0 and hi 1. An empty
        // grid skips the loop and returns -1.
        const int mid = (lo + hi + 1) / 2;
        if (GetRowStartY(mid) > end)
            hi = mid - 1;
        else
            lo = mid;
    }
    return hi;
}

// Takes the lowest index in the row, since an object reaching down from an earlier row can stand
// to the right of later ones.
int AScrollGridBase::FindFirstVisibleObj(int row) const {
    if (row < 0 || row >= m_numRows) return INVALID_INDEX;
    int best = INVALID_INDEX;
    for (int x = 0; x < m_numCols; ++x) {
        const int k = CellAt(x, row);
        if (k != INVALID_INDEX && (best == INVALID_INDEX || k < best)) best = k;
    }
    return best;
}

int AScrollGridBase::FindLastVisibleObj(int, int lastRow) const {
    if (lastRow < 0 || lastRow >= m_numRows) return INVALID_INDEX;
    int best = INVALID_INDEX;
    // Works because INVALID_INDEX compares below real indexes, so empty cells never win.
    for (int x = 0; x < m_numCols; ++x) best = std::max(best, CellAt(x, lastRow));
    if (best == INVALID_INDEX) return best;
    // For example, object 4 covers rows 0 and 1 of column 0, and object 5 only row 0 of column 1.
    // Row 1 alone gives 4; the scan of the rows above finds 5.
    const ObjMeta& m = m_objMetas[static_cast<size_t>(best)];
    // An object spanning rows into the last one may have later objects
    // beside it on the rows above.
    if (m.RowSpan > 1)
        for (int x = m.X + 1; x < m_numCols; ++x)
            for (int y = m.Y; y < lastRow; ++y) best = std::max(best, CellAt(x, y));
    return best;
}

ScrollGridObject* AScrollGridBase::GetVisibleObjectAtIndex(int objIndex) const {
    return m_scrollGridPool ? m_scrollGridPool->GetVisibleObjectAtIndex(objIndex) : nullptr;
}

int AScrollGridBase::FirstVisibleObjIndex() const {
    // Without a pool the first index is the largest int and the last the smallest, so loops from
    // first to last do not run.
    return m_scrollGridPool ? m_scrollGridPool->FirstVisibleIdx() : std::numeric_limits<int>::max();
}

int AScrollGridBase::LastVisibleObjIndex() const {
    return m_scrollGridPool ? m_scrollGridPool->LastVisibleIdx() : std::numeric_limits<int>::min();
}

int AScrollGridBase::FindObjIndexForVisibleGameObject(const Engine::GameObject* go) const {
    if (!m_scrollGridPool || !go) return INVALID_INDEX;
    for (int i = FirstVisibleObjIndex(); i <= LastVisibleObjIndex(); ++i) {
        ScrollGridObject* obj = m_scrollGridPool->GetVisibleObjectAtIndex(i);
        if (obj && obj->gameObject() == go) return i;
    }
    return INVALID_INDEX;
}

GridCell AScrollGridBase::GetObjectGridXY(int objIndex) const {
    // at() throws std::out_of_range for an index without a meta.
    const ObjMeta& m = m_objMetas.at(static_cast<size_t>(objIndex));
    return {m.X, m.Y};
}

// Adjusts `pos` and `width` in place within the columns the object spans; a span of 0 means the
// full column count. With columns ending at 110, 180 and 310, an object 80 wide at 120 spanning
// columns 1 and 2 moves to 175 when centred and to 230 at the end, or grows to 190 when expanded.
void AScrollGridBase::CalculateObjXAndWidth(float& pos, float& width, int colSpan, int anchor, int columnIdx) const {
    const auto a = static_cast<ScrollGridObject::Anchor>(anchor);
    if (a == ScrollGridObject::Anchor::AlignStart || m_numCols <= 0) return;
    const int span = colSpan == 0 ? m_numCols : colSpan;
    // The clamp keeps the last spanned column inside the list when the span runs past the right
    // side.
    const int e = std::clamp(columnIdx + std::min(span, m_numCols) - 1, 0, static_cast<int>(m_columnPositions.size()) - 1);
    const float right = m_columnPositions[static_cast<size_t>(e)] + m_columnWidths[static_cast<size_t>(e)];
    if (a == ScrollGridObject::Anchor::AlignCenter)
        pos += (right - pos - width) / 2.0f;
    else if (a == ScrollGridObject::Anchor::AlignEnd)
        pos = right - width;
    else
        width = right - pos;
}

// `pos` comes in as the top of the object's rows. A length of 40 in 100 available moves it by 30
// when centred and by 60 at the end.
void AScrollGridBase::CalculateObjYAndHeight(float& pos, float& length, int anchor, float availableHeight) {
    switch (static_cast<ScrollGridObject::Anchor>(anchor)) {
        case ScrollGridObject::Anchor::AlignCenter: pos += (availableHeight - length) / 2.0f; break;
        case ScrollGridObject::Anchor::AlignEnd: pos += availableHeight - length; break;
        case ScrollGridObject::Anchor::ExpandSize: length = availableHeight; break;
        case ScrollGridObject::Anchor::AlignStart: break;
    }
}

void AScrollGridBase::PositionObj(ScrollGridObject* obj, int index) {
    const ObjMeta& meta = m_objMetas.at(static_cast<size_t>(index));
    RectTransform* rt = obj->rectTransform();
    if (!rt) return;  // not a canvas object: nothing to place
    const Engine::Rect r = rt->rect();
    // The object's current size is read in grid axes; the anchors below may replace it.
    float w = m_isHorizontal ? r.height : r.width;
    float h = m_isHorizontal ? r.width : r.height;
    float x = m_columnPositions.at(static_cast<size_t>(meta.X));
    CalculateObjXAndWidth(x, w, meta.ColSpan, static_cast<int>(obj->HorizontalAnchor), meta.X);
    float y = GetRowStartY(meta.Y);
    // From the start of the first row to the end of the last spanned one, so the gaps between
    // those rows count as available.
    const float available = GetRowEndY(meta.Y + meta.RowSpan - 1) - y;
    CalculateObjYAndHeight(y, h, static_cast<int>(obj->VerticalAnchor), available);
    using Edge = RectTransform::Edge;
    // Both insets are measured from the top left, with the edges swapped for a horizontal grid,
    // where columns run downwards.
    rt->SetInsetAndSizeFromParentEdge(m_isHorizontal ? Edge::Top : Edge::Left, x, w);
    rt->SetInsetAndSizeFromParentEdge(m_isHorizontal ? Edge::Left : Edge::Top, y, h);
}

void AScrollGridBase::HideObject(ScrollGridObject* obj) { HideRect(obj->rectTransform()); }

void AScrollGridBase::HideRect(RectTransform* rt) const {
    if (!rt) return;
    const Engine::Rect r = rt->rect();
    using Edge = RectTransform::Edge;
    // The object is moved away across the columns and keeps its size; its active state and its
    // place along the scroll axis are untouched.
    rt->SetInsetAndSizeFromParentEdge(m_isHorizontal ? Edge::Top : Edge::Left, HIDDEN_OBJECT_POSITION,
                                      m_isHorizontal ? r.height : r.width);
}

void AScrollGridBase::UpdateZOrderOfVisibleObjects(int nextZIndex) {
    const int first = FirstVisibleObjIndex(), last = LastVisibleObjIndex();
    if (first > last) return;
    // In reverse order the last object gets the lowest sibling index, so earlier objects end up
    // above later ones in the order. An index without a visible object still uses up a number.
    if (m_reverseZOrderOfRows)
        for (int i = last; i >= first; --i) SetObjectZIndex(i, nextZIndex++);
    else
        for (int i = first; i <= last; ++i) SetObjectZIndex(i, nextZIndex++);
}

void AScrollGridBase::SetObjectZIndex(int index, int zIndex) {
    if (ScrollGridObject* obj = GetVisibleObjectAtIndex(index)) obj->transform()->SetSiblingIndex(zIndex);
}

}  // namespace Corvane::UI
