/*
 * Lays out a provider's items in one forward pass, then shows those in view through a pool.
 * CreateGrid runs AddGridRows, which appends one meta per placed object and one extent per row,
 * then builds the lookup grid and sizes the pool from those counts. PopulateGrid later turns the
 * scroll position into a range of object indices, and the pool calls back through the handler to
 * position and fill objects. Object indices count placements while item indices count provider
 * entries; they differ once looping repeats the items, so the metas translate between them.
 */
#include "ui/framework/grids/ScrollGrid.h"

#include <algorithm>
#include <limits>

#include "ui/framework/grids/LoopingScrollRect.h"
#include "ui/framework/grids/ScrollGridObject.h"

namespace Corvane::UI {

// The pool's view of the grid: templates and data by object index.
class ScrollGrid::ScrollGridPoolHandler : public IScrollGridPoolHandler<ScrollGridObject> {
public:
    explicit ScrollGridPoolHandler(ScrollGrid* outer) : m_outer(outer) {}
    ScrollGridObject* ObjectPrefab(int index) override {
        return m_outer->m_provider->ScrollGridPrefab(m_outer->m_objMetas.at(static_cast<size_t>(index)).ItemIndex);
    }
    void UpdateObject(ScrollGridObject* obj, int index, bool) override {
        // Both a new and a reused object need placing here, since a reused one still has the
        // position of its former index.
        m_outer->PositionObj(obj, index);
        m_outer->m_provider->UpdateScrollGridObject(obj, m_outer->m_objMetas.at(static_cast<size_t>(index)).ItemIndex);
    }
    void RepositionObject(ScrollGridObject* obj, int index) override { m_outer->PositionObj(obj, index); }
    void HideObjects(const std::vector<ScrollGridObject*>& objects) override {
        for (ScrollGridObject* obj : objects) {
            m_outer->HideObject(obj);
            if (m_outer->m_provider) m_outer->m_provider->ScrollGridObjectHidden(obj);
        }
    }

private:
    ScrollGrid* m_outer;
};

// The authored default items as the grid's own data.
class ScrollGrid::DefaultProvider : public IScrollGridProvider {
public:
    explicit DefaultProvider(ScrollGrid* outer) : m_outer(outer) {}
    int ScrollGridItemCount() override { return static_cast<int>(m_outer->m_defaultObjects.size()); }
    ScrollGridObject* ScrollGridPrefab(int i) override { return m_outer->m_defaultObjects.at(static_cast<size_t>(i)).get(); }
    // Nothing to fill in: the default templates already carry their content.
    void UpdateScrollGridObject(ScrollGridObject*, int) override {}
    void ScrollGridObjectHidden(ScrollGridObject*) override {}

private:
    ScrollGrid* m_outer;
};

ScrollGrid::ScrollGrid() = default;
// Rows, pool handler and default provider are left out of the copy. The last two point back at the
// grid that made them, so a copy has to build its own.
ScrollGrid::ScrollGrid(const ScrollGrid& other) : AScrollGrid(other), m_defaultObjects(other.m_defaultObjects) {}
ScrollGrid::~ScrollGrid() = default;

void ScrollGrid::Awake() {
    if (!m_defaultObjectsOnlyPlaceholders && !m_provider) {
        m_defaultProvider = std::make_unique<DefaultProvider>(this);
        m_provider = m_defaultProvider.get();  // the first layout builds it
    }
}

float ScrollGrid::AddFinalRows(int rowIdx, int highestRowSpanOnRow, float rowSpacing, float rowHeight, float nextYPos) {
    // From row 0 at position 0 with span 2, spacing 10 and height 100, this records 0 to 100 and
    // 110 to 210 and returns 210.
    for (int k = 0; k < highestRowSpanOnRow; ++k) {
        if (rowIdx + k != 0) nextYPos += rowSpacing;
        nextYPos += rowHeight;
        m_rowInfo.push_back({nextYPos - rowHeight, nextYPos});
    }
    return nextYPos;
}

int ScrollGrid::AddGridRows(int numObjs, float rowSpacing, float& nextYPos, float& rowHeight, float stopAfterYPos) {
    if (numObjs <= 0) return numObjs;
    const int cols = static_cast<int>(m_columnPreferences.size());
    // Rows before this index have their extents recorded. A row's height is known only after its
    // last item, so it is recorded when an item opens a later row, or at the end.
    int committed = static_cast<int>(m_rowInfo.size());
    int r = committed;
    std::vector<int> buffer(static_cast<size_t>(cols), 0);
    int tallestSpan = 1;
    int stopRow = std::numeric_limits<int>::max();
    int smallestSpan = std::numeric_limits<int>::max();
    // The furthest row any item of this call reaches: the closing rows
    // must cover it, or the cell table would be too small for the item.
    int furthestRow = r;
    const bool centreFirstRow = m_springSnap && !m_infiniteScrolling;
    // A span-3 item in row 0 beside a span-1 item in row 1 reaches row 2, so closing from row 1
    // takes 2 rows although the tallest span there is 1.
    const auto closingRows = [&] { return std::max(tallestSpan, furthestRow - r + 1); };
    for (int i = 0; i < numObjs; ++i) {
        ScrollGridObject* tmpl = m_provider->ScrollGridPrefab(i);
        int colSpan = tmpl ? tmpl->ColumnSpan : 1;
        if (colSpan <= 0 || colSpan > cols) colSpan = cols;
        const int rowSpan = tmpl ? std::max(1, tmpl->RowSpan) : 1;
        const float size = tmpl ? (m_isHorizontal ? tmpl->Width() : tmpl->Height()) : 0.0f;
        int column = FindFreeColInRowUsage(buffer, colSpan);
        while (column == INVALID_INDEX) {
            SubtractFromRowUsage(buffer);
            ++r;
            column = FindFreeColInRowUsage(buffer, colSpan);
        }
        // The row limit is passed, so this item is not placed and i is the number placed in this
        // call. The row index goes back first because closingRows reads it by reference.
        if (r > stopRow) {
            r = committed;
            AddFinalRows(committed, closingRows(), rowSpacing, rowHeight, nextYPos);
            return i;
        }
        AddToRowUsage(buffer, column, colSpan, rowSpan);
        // The place in this list is the object index used by the pool and the lookup grid, so
        // metas must be appended in placement order.
        m_objMetas.push_back({column, r, colSpan, rowSpan, i, false});
        if (r > committed) {
            for (int row = committed; row < r; ++row) {
                if (row != 0)
                    nextYPos += rowSpacing;
                else if (centreFirstRow)
                    nextYPos = (m_viewportHeight - rowHeight) / 2.0f;
                // All rows skipped over get the same height. With centring, viewport 500 and
                // height 100 put row 0 at 200 to 300, replacing the padding.
                nextYPos += rowHeight;
                m_rowInfo.push_back({nextYPos - rowHeight, nextYPos});
            }
            rowHeight = size / static_cast<float>(rowSpan);
            // Row r may still be filled; the first item that needs a later row ends the pass.
            if (nextYPos > stopAfterYPos) stopRow = r;
            tallestSpan = smallestSpan = rowSpan;
            committed = r;
        } else {
            // Items with the smallest row span decide the height, the largest of them winning. A
            // span-2 item of 300 first gives 150, then a span-1 item of 100 lowers it to 100, and
            // another of 120 raises it to 120.
            if (rowSpan == smallestSpan && size / static_cast<float>(rowSpan) > rowHeight) {
                rowHeight = size / static_cast<float>(rowSpan);
            } else if (rowSpan < smallestSpan) {
                rowHeight = size / static_cast<float>(rowSpan);
                smallestSpan = rowSpan;
            }
            tallestSpan = std::max(tallestSpan, rowSpan);
        }
        furthestRow = std::max(furthestRow, r + rowSpan - 1);
    }
    // With a single row the loop above never recorded row 0, so it is centred here.
    if (centreFirstRow && r == 0) nextYPos = (m_viewportHeight - rowHeight) / 2.0f;
    nextYPos = AddFinalRows(r, closingRows(), rowSpacing, rowHeight, nextYPos);
    return numObjs;
}

float ScrollGrid::CreateGrid() {
    const int n = std::max(0, m_provider->ScrollGridItemCount());
    const int c = static_cast<int>(m_columnPreferences.size());
    const float s = GetRowSpacing();
    // Looping starts one spacing in, so that the seam has a gap too. With spacing 10 and three
    // rows of 100, the pass ends at 330 and the next copy starts at 340, exactly 330 after the
    // first row's 10.
    float position = m_infiniteScrolling ? s : (m_isHorizontal ? m_paddingLeft : m_paddingTop);
    m_rowInfo.clear();
    m_rowInfo.reserve(c > 0 ? static_cast<size_t>(n / c) : 0);
    m_objMetas.clear();
    m_objMetas.reserve(static_cast<size_t>(n));
    m_hasObjMetas = true;
    float rowHeight = 0.0f;
    int placed = AddGridRows(n, s, position, rowHeight, std::numeric_limits<float>::max());
    // Taken before the repeat passes, so it counts only the rows of one full pass.
    m_trueRowCount = static_cast<int>(m_rowInfo.size());
    if (m_infiniteScrolling && m_loopingScrollRect && placed > 0) {
        m_loopingScrollRect->SetWrappingRules(m_isHorizontal, position);
        const float stop = position + m_viewportHeight;
        while (position < stop) {
            const float before = position;
            placed += AddGridRows(n, s, position, rowHeight, stop);
            if (!(position > before)) break;  // items of no height: more passes would never reach the stop
        }
    }
    // Needs the final counts of objects and rows, so it must follow the last AddGridRows call.
    CreateMetaIdxLookupGrid(placed, c, static_cast<int>(m_rowInfo.size()));
    if (m_scrollGridPool) {
        m_scrollGridPool->ResizeVisibleArray(placed);
    } else {
        m_poolHandler = std::make_unique<ScrollGridPoolHandler>(this);
        m_scrollGridPool = std::make_unique<ScrollGridPool<ScrollGridObject>>(placed, m_scrollRect->content(), m_poolHandler.get());
    }
    if (m_infiniteScrolling) return position;
    if (m_springSnap) {
        const float last = m_rowInfo.empty() ? 0.0f : m_rowInfo.back().EndY - m_rowInfo.back().StartY;
        // Leaves enough room after the last row for it to scroll to the middle of the viewport.
        return position + (m_viewportHeight - last) / 2.0f;
    }
    return position + (m_isHorizontal ? m_paddingRight : m_paddingBottom);
}

float ScrollGrid::GetAboslutePositionForIndex(int objIndex, float alignment) {
    const int count = m_provider ? m_provider->ScrollGridItemCount() : 0;
    // Repeated objects map back to their item: with 5 items, object 7 uses the template of item 2.
    return AbsolutePositionForObj(objIndex, count > 0 ? m_provider->ScrollGridPrefab(objIndex % count) : nullptr, alignment);
}

void ScrollGrid::UpdateVisibleObjects(int firstVisibleIdx, int lastVisibleIdx) {
    // After a layout change, objects that stay in view must be moved as well, which the last
    // argument asks of the pool.
    m_scrollGridPool->UpdateVisibleObjects(firstVisibleIdx, lastVisibleIdx, HasDirty(DirtyState::LayoutChanged));
}

void ScrollGrid::PopulateGrid() {
    if (!m_objMetas.empty() && m_scrollGridPool && m_provider) {
        // The scroll position must be current before the visible rows are looked up from it.
        RefreshScrollPosition();
        const auto [firstRow, lastRow] = FindFirstAndLastVisibleRowIndexes();
        UpdateVisibleObjects(FindFirstVisibleObj(firstRow), FindLastVisibleObj(firstRow, lastRow));
        m_firstIndexOnVisibleMiddleRow = m_lastIndexOnVisibleMiddleRow = NOT_SET;
        if (m_maintainZOrder) UpdateZOrderOfVisibleObjects(0);
    }
    // Outside the check above, so an empty grid or one without a provider is initialised too.
    if (!m_isInitialised) Initialise();
}

void ScrollGrid::RefreshVisibleObjects() {
    // Refills data only, without moving or spawning objects. Slots in range can be empty, for
    // example when a template is null or a spawn failed.
    if (!m_scrollGridPool || !m_provider) return;
    for (int i = FirstVisibleObjIndex(); i <= LastVisibleObjIndex(); ++i)
        if (ScrollGridObject* obj = m_scrollGridPool->GetVisibleObjectAtIndex(i))
            m_provider->UpdateScrollGridObject(obj, m_objMetas[static_cast<size_t>(i)].ItemIndex);
}

}  // namespace Corvane::UI
