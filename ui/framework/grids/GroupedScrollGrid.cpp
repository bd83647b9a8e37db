/*
 * Lays out items in groups with optional headers and footers, and shows them through two pools,
 * one for items and one for groups. CreateGrid asks the provider for counts, AddGridRows turns
 * them into rows, item metas and group metas, and the pools then call back through the handlers to
 * fetch templates, place objects and fill them. Headers, item rows and footers share one row list,
 * so an item's row number is its index in that list. With infinite scrolling the groups are laid
 * out again and again, so one provider group can own several metas.
 */
#include "ui/framework/grids/GroupedScrollGrid.h"

#include <algorithm>
#include <limits>

#include "ui/framework/grids/LoopingScrollRect.h"

namespace Corvane::UI {

// The group pool's view of the grid: templates and data by group-meta index.
class GroupedScrollGrid::ScrollGridPoolGroupHandler : public IScrollGridPoolHandler<ScrollGridGroup> {
public:
    explicit ScrollGridPoolGroupHandler(GroupedScrollGrid* outer) : m_outer(outer) {}
    ScrollGridGroup* ObjectPrefab(int index) override {
        return m_outer->m_provider->ScrollGridGroupPrefab(GroupIdx(index));
    }
    void UpdateObject(ScrollGridGroup* group, int index, bool isReused) override {
        // The group is placed before the provider fills it, so the provider sees it at its final
        // position.
        m_outer->PositionGroup(group, index);
        m_outer->m_provider->UpdateScrollGridGroup(group, GroupIdx(index));
        // Only an object that is not reused gets its sibling index set from the group-meta index.
        if (!isReused) group->transform()->SetSiblingIndex(index);
    }
    void RepositionObject(ScrollGridGroup* group, int index) override { m_outer->PositionGroup(group, index); }
    void HideObjects(const std::vector<ScrollGridGroup*>& groups) override {
        for (ScrollGridGroup* group : groups) {
            m_outer->HideGroup(group);
            // Hiding can happen when no provider is set, so the check is needed here; the other
            // callbacks use the provider unchecked and need one.
            if (m_outer->m_provider) m_outer->m_provider->ScrollGridGroupHidden(group);
        }
    }

private:
    // A meta index is not a group number. With 3 groups laid out twice, metas 0 to 5 stand for
    // groups 0, 1, 2, 0, 1, 2. An index out of range throws.
    int GroupIdx(int index) const { return m_outer->m_groupMeta.at(static_cast<size_t>(index)).GroupIdx; }
    GroupedScrollGrid* m_outer;
};

// The item pool's view of the grid: templates and data by object index.
class GroupedScrollGrid::ScrollGridPoolGroupObjectHandler : public IScrollGridPoolHandler<ScrollGridObject> {
public:
    explicit ScrollGridPoolGroupObjectHandler(GroupedScrollGrid* outer) : m_outer(outer) {}
    ScrollGridObject* ObjectPrefab(int index) override {
        // Object indices run on through all groups and passes. With groups of 3 and 2 items,
        // object 4 is item 1 of group 1, and in a repeated pass object 5 is item 0 of group 0
        // again.
        const GroupedObjMeta meta = m_outer->GetGroupedObjMeta(index);
        return m_outer->m_provider->ScrollGridObjectPrefab(meta.GroupIdx, meta.ItemIndex);
    }
    void UpdateObject(ScrollGridObject* obj, int index, bool) override {
        m_outer->PositionObj(obj, index);
        const GroupedObjMeta meta = m_outer->GetGroupedObjMeta(index);
        m_outer->m_provider->UpdateScrollGridObject(obj, meta.GroupIdx, meta.ItemIndex);
    }
    void RepositionObject(ScrollGridObject* obj, int index) override { m_outer->PositionObj(obj, index); }
    void HideObjects(const std::vector<ScrollGridObject*>& objects) override {
        for (ScrollGridObject* obj : objects) {
            m_outer->HideObject(obj);
            if (m_outer->m_provider) m_outer->m_provider->ScrollGridObjectHidden(obj);
        }
    }

private:
    GroupedScrollGrid* m_outer;
};

// The authored default groups as the grid's own data.
class GroupedScrollGrid::GroupedDefaultProvider : public IGroupedScrollGridProvider {
public:
    // Keeps a plain pointer and reads the grid's list on each call, so it must not outlive the
    // grid.
    explicit GroupedDefaultProvider(GroupedScrollGrid* outer) : m_outer(outer) {}
    int ScrollGridGroupCount() override { return static_cast<int>(m_outer->m_defaultGroups.size()); }
    int ScrollGridItemCount(int g) override { return static_cast<int>(Group(g).Objects.size()); }
    ScrollGridGroup* ScrollGridGroupPrefab(int g) override { return Group(g).Group.get(); }
    ScrollGridObject* ScrollGridObjectPrefab(int g, int i) override {
        return Group(g).Objects.at(static_cast<size_t>(i)).get();
    }
    // The authored templates already hold their content, so there is nothing to fill in or to
    // release.
    void UpdateScrollGridGroup(ScrollGridGroup*, int) override {}
    void UpdateScrollGridObject(ScrollGridObject*, int, int) override {}
    void ScrollGridGroupHidden(ScrollGridGroup*) override {}
    void ScrollGridObjectHidden(ScrollGridObject*) override {}

private:
    const StaticGroup& Group(int g) const { return m_outer->m_defaultGroups.at(static_cast<size_t>(g)); }
    GroupedScrollGrid* m_outer;
};

GroupedScrollGrid::GroupedScrollGrid() = default;
// Only the authored group settings are copied here. The default provider and the group handler
// hold a pointer to their own grid, so a copy has to make its own.
GroupedScrollGrid::GroupedScrollGrid(const GroupedScrollGrid& other)
    : AScrollGrid(other),
      m_defaultGroups(other.m_defaultGroups),
      m_groupSpacing(other.m_groupSpacing),
      m_groupPadding(other.m_groupPadding) {}
GroupedScrollGrid::~GroupedScrollGrid() = default;

void GroupedScrollGrid::Awake() {
    // A provider set before this call wins over the authored groups, and placeholder-only defaults
    // are never served as data.
    if (!m_defaultObjectsOnlyPlaceholders && !m_provider) {
        m_defaultProvider = std::make_unique<GroupedDefaultProvider>(this);
        m_provider = m_defaultProvider.get();  // the first layout builds it
    }
}

void GroupedScrollGrid::Teardown() {
    AScrollGridBase::Teardown();
    // The group pool is null until the first CreateGrid, so a grid that was never laid out skips
    // this.
    if (m_despawnPooledObjectsOnDestroy && m_scrollGridGroupsPool) m_scrollGridGroupsPool->DespawnAllObjects();
}

// Gives the spacing across the columns only, with the group's padding added to the grid's own.
// Padding along the scroll axis is handled by AddGridRows.
void GroupedScrollGrid::GetColumnSpacing(float& spacing, float& start, float& end) const {
    spacing = m_isHorizontal ? m_cellSpacing.y : m_cellSpacing.x;
    start = m_isHorizontal ? m_paddingTop + m_groupPadding.Top : m_paddingLeft + m_groupPadding.Left;
    end = m_isHorizontal ? m_paddingBottom + m_groupPadding.Bottom : m_paddingRight + m_groupPadding.Right;
}

GroupedScrollGrid::GroupedObjMeta GroupedScrollGrid::GetGroupedObjMeta(int objIndex) const {
    GroupedObjMeta meta;
    // Copies the base part of the meta, then adds the group from a parallel list. AddGridRows
    // appends to both lists together, which keeps them in step.
    static_cast<ObjMeta&>(meta) = m_objMetas.at(static_cast<size_t>(objIndex));
    meta.GroupIdx = m_objGroupIdx.at(static_cast<size_t>(objIndex));
    return meta;
}

// Takes a group-meta index, not a provider group number; gives null before the first layout.
ScrollGridGroup* GroupedScrollGrid::GetVisibleGroupAtIndex(int groupMetaIdx) const {
    return m_scrollGridGroupsPool ? m_scrollGridGroupsPool->GetVisibleObjectAtIndex(groupMetaIdx) : nullptr;
}

void GroupedScrollGrid::AddRowInfo(float startY, float endY, int groupMetaIdx, bool isHeaderFooter) {
    // Rows must be appended in order, because item metas and m_building refer to them by their
    // index here.
    m_groupedRowInfo.push_back({startY, endY, groupMetaIdx, isHeaderFooter});
}

void GroupedScrollGrid::ClearFreeRowBuffer(std::vector<int>& buffer) { std::fill(buffer.begin(), buffer.end(), 0); }

// Appends one item row and returns the position of its end. rowIdx must equal the current size of
// the row list, since the row lands at that index.
float GroupedScrollGrid::CommitItemRow(int rowIdx, float rowSpacing, float rowHeight, float nextYPos) {
    // Spacing goes only between item rows of the same group, so the group's first row gets none.
    if (rowIdx != m_building.firstItemRow) {
        nextYPos += rowSpacing;
    } else if (m_centreFirstItemRow && rowIdx <= 1) {
        // The grid's first item row starts where the spring snap can centre
        // it; its group (and header) move up to just before it.
        m_centreFirstItemRow = false;
        // With a viewport of 600 and a row of 100 the row starts at 250. With start padding 10 and
        // a header of 40, the header and the group then start at 200.
        nextYPos = (m_viewportHeight - rowHeight) / 2.0f;
        const float padStart = m_isHorizontal ? m_groupPadding.Left : m_groupPadding.Top;
        m_building.start = nextYPos - padStart;
        if (m_building.headerRow != INVALID_INDEX) {
            GroupedRowInfo& header = m_groupedRowInfo[static_cast<size_t>(m_building.headerRow)];
            const float headerHeight = header.EndY - header.StartY;
            header.StartY = nextYPos - padStart - headerHeight;
            header.EndY = nextYPos;
            m_building.start = header.StartY;
        }
    }
    nextYPos += rowHeight;
    AddRowInfo(nextYPos - rowHeight, nextYPos, m_building.metaIdx, false);
    return nextYPos;
}

float GroupedScrollGrid::AddFinalRows(int& rowIdx, int highestRowSpanOnRow, float rowSpacing, float rowHeight,
                                      float nextYPos) {
    // Every closing row gets the same height, and rowIdx is left one past the last of them.
    for (int k = 0; k < highestRowSpanOnRow; ++k) nextYPos = CommitItemRow(rowIdx++, rowSpacing, rowHeight, nextYPos);
    return nextYPos;
}

// Lays out one pass of the groups from nextYPos, which it moves to the end. Returns the number of
// items placed and of groups started. A row's height is known only once all items starting in it
// are seen, so rows are committed late: r is the row being filled, committed the first one not yet
// in the row list. rowHeight belongs to the caller, so a repeated pass begins with the height the
// last one ended with.
std::pair<int, int> GroupedScrollGrid::AddGridRows(float& nextYPos, const std::vector<int>& groupObjCount,
                                                   float& rowHeight, float stopAfterYPos) {
    const int cols = std::max(1, static_cast<int>(m_columnPreferences.size()));
    const float s = GetRowSpacing();
    const float padStart = m_isHorizontal ? m_groupPadding.Left : m_groupPadding.Top;
    const float padEnd = m_isHorizontal ? m_groupPadding.Right : m_groupPadding.Bottom;
    std::vector<int> buffer(static_cast<size_t>(cols), 0);
    const int groups = static_cast<int>(groupObjCount.size());
    int placed = 0;
    // Carried from group to group: a group without items gets as many
    // blank rows, of the current row height, as the last row before it.
    int tallestSpan = 1;
    int stopRow = std::numeric_limits<int>::max();
    float footer = 0.0f;
    for (int g = 0; g < groups; ++g) {
        if (g > 0) nextYPos += m_groupSpacing;
        ScrollGridGroup* tmpl = m_provider->ScrollGridGroupPrefab(g);
        m_building = {static_cast<int>(m_groupMeta.size()), 0, INVALID_INDEX, nextYPos};
        const float headerHeight = tmpl ? tmpl->HeaderHeight : 0.0f;
        if (headerHeight > 0.0f) {
            // Noted so that CommitItemRow can move the header if it centres the first item row.
            m_building.headerRow = static_cast<int>(m_groupedRowInfo.size());
            AddRowInfo(nextYPos, nextYPos + headerHeight, m_building.metaIdx, true);
            nextYPos += headerHeight;
        }
        nextYPos += padStart;
        // Headers and footers count as rows, so a group's first item row is the current length of
        // the list.
        int r = static_cast<int>(m_groupedRowInfo.size());
        m_building.firstItemRow = r;
        int committed = r;
        ClearFreeRowBuffer(buffer);
        int smallestSpan = std::numeric_limits<int>::max();
        // The furthest row any item of the group reaches: the closing rows
        // must cover it, or the cell table would be too small for the item.
        int furthestRow = r;
        const auto closingRows = [&] { return std::max(tallestSpan, furthestRow - r + 1); };
        for (int i = 0; i < groupObjCount[static_cast<size_t>(g)]; ++i) {
            ScrollGridObject* item = m_provider->ScrollGridObjectPrefab(g, i);
            int colSpan = item ? item->ColumnSpan : 1;
            // Keeps the span between 1 and cols, so the item is never wider than the usage buffer.
            if (colSpan <= 0 || colSpan > cols) colSpan = cols;
            const int rowSpan = item ? std::max(1, item->RowSpan) : 1;
            const float size = item ? (m_isHorizontal ? item->Width() : item->Height()) : 0.0f;
            int column = FindFreeColInRowUsage(buffer, colSpan);
            while (column == INVALID_INDEX) {
                SubtractFromRowUsage(buffer);
                ++r;
                column = FindFreeColInRowUsage(buffer, colSpan);
            }
            // The item is not placed. The rows still open are closed, and the group's meta is
            // added without a footer row, ending the pass early.
            if (r > stopRow) {
                r = committed;
                const int closing = closingRows();
                nextYPos = AddFinalRows(r, closing, s, rowHeight, nextYPos);
                m_groupMeta.push_back({m_building.start, nextYPos, g});
                return {placed, g + 1};
            }
            // The span carried in is for an empty group only: a group's own
            // first row starts its count afresh.
            if (i == 0) tallestSpan = 1;
            AddToRowUsage(buffer, column, colSpan, rowSpan);
            m_objMetas.push_back({column, r, colSpan, rowSpan, i, false});
            m_objGroupIdx.push_back(g);
            ++placed;
            if (r > committed) {
                // Must run before rowHeight is replaced, since the finished row needs its own
                // height. Rows skipped in the search for a free column get the same height.
                for (int row = committed; row < r; ++row) nextYPos = CommitItemRow(row, s, rowHeight, nextYPos);
                rowHeight = size / static_cast<float>(rowSpan);
                // Once the rows before r reach past the stop, r is the last row that may take
                // items.
                if (nextYPos > stopAfterYPos) stopRow = r;
                tallestSpan = smallestSpan = rowSpan;
                committed = r;
            } else {
                // The items with the smallest row span set the height, and the tallest of them
                // wins. An item of 100 over 2 rows gives 50; a one-row item of 60 then makes it
                // 60, and another of 40 leaves it there.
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
        // If an item in row 4 spans 3 rows it reaches row 6. When the last item then starts in row
        // 5 with span 1, two rows are closed, 5 and 6.
        const int closing = closingRows();
        nextYPos = AddFinalRows(r, closing, s, rowHeight, nextYPos);
        // End padding and footer share one row. The value is kept after the loop, where the last
        // group's footer is needed.
        footer = padEnd + (tmpl ? tmpl->FooterHeight : 0.0f);
        if (footer > 0.0f) {
            AddRowInfo(nextYPos, nextYPos + footer, m_building.metaIdx, true);
            nextYPos += footer;
        }
        m_groupMeta.push_back({m_building.start, nextYPos, g});
    }
    // With spring snap the last row must be able to reach the centre. For a viewport of 600, a row
    // of 100 and a footer of 30, 220 is added, leaving 250 below the row, footer included.
    if (!m_infiniteScrolling)
        nextYPos += m_springSnap ? (m_viewportHeight - rowHeight) / 2.0f - footer : ScrollAxisEndPadding();
    return {placed, groups};
}

float GroupedScrollGrid::CreateGrid() {
    const int groups = std::max(0, m_provider->ScrollGridGroupCount());
    m_groupItemCounts.assign(static_cast<size_t>(groups), 0);
    int total = 0;
    // Negative counts become zero. The counts are stored so that every pass lays out the same
    // items without asking the provider again.
    for (int g = 0; g < groups; ++g) total += m_groupItemCounts[static_cast<size_t>(g)] = std::max(0, m_provider->ScrollGridItemCount(g));
    const int cols = static_cast<int>(m_columnPreferences.size());
    m_groupedRowInfo.clear();
    m_groupedRowInfo.reserve(cols > 0 ? static_cast<size_t>(total / cols) : 0);
    m_groupMeta.clear();
    m_groupMeta.reserve(static_cast<size_t>(groups));
    m_objMetas.clear();
    m_objMetas.reserve(static_cast<size_t>(total));
    m_objGroupIdx.clear();
    m_objGroupIdx.reserve(static_cast<size_t>(total));
    m_hasObjMetas = true;
    // Centring the first row applies only to a grid with ends; a looping one starts one group
    // spacing in instead.
    m_centreFirstItemRow = m_springSnap && !m_infiniteScrolling;
    float position = m_infiniteScrolling ? m_groupSpacing : ScrollAxisStartPadding();
    float rowHeight = 0.0f;
    // The largest float as the stop lets the first pass place every item.
    int placed = AddGridRows(position, m_groupItemCounts, rowHeight, std::numeric_limits<float>::max()).first;
    // Taken before any repeats are added, so it counts the rows of one pass; controller navigation
    // wraps over this number.
    m_trueRowCount = static_cast<int>(m_groupedRowInfo.size());
    if (m_infiniteScrolling && m_loopingScrollRect && !m_groupedRowInfo.empty()) {
        // The wrap length is the end of the first pass, so it must be set before position moves
        // on.
        m_loopingScrollRect->SetWrappingRules(m_isHorizontal, position);
        // If the first pass ends at 500, with spacing 20 and a viewport of 300, the stop is 820.
        // The next pass starts at 520, exactly 500 after the first one's start at 20.
        const float stop = position + m_groupSpacing + m_viewportHeight;
        // Every pass starts one group spacing after the last, as the first
        // did, so the passes repeat at the wrap length.
        while (position + m_groupSpacing < stop) {
            const float before = position;
            position += m_groupSpacing;
            placed += AddGridRows(position, m_groupItemCounts, rowHeight, stop).first;
            if (!(position > before)) break;  // groups of no extent: more passes would never reach the stop
        }
    }
    // Covers the rows and items of all passes, so it has to wait until the repeats are in place.
    CreateMetaIdxLookupGrid(placed, cols, static_cast<int>(m_groupedRowInfo.size()));
    Engine::Transform* content = m_scrollRect->content();
    if (m_scrollGridPool) {
        m_scrollGridPool->ResizeVisibleArray(placed);
    } else {
        // The handler is created first because the pool is given a plain pointer to it; the grid
        // owns both.
        m_itemHandler = std::make_unique<ScrollGridPoolGroupObjectHandler>(this);
        m_scrollGridPool = std::make_unique<ScrollGridPool<ScrollGridObject>>(placed, content, m_itemHandler.get());
    }
    const int metas = static_cast<int>(m_groupMeta.size());
    if (m_scrollGridGroupsPool) {
        // Group slots follow group metas, which a rebuild may give to other
        // groups: every group object is taken again and refilled.
        m_scrollGridGroupsPool->Reset();
        m_scrollGridGroupsPool->ResizeVisibleArray(metas);
    } else {
        m_groupHandler = std::make_unique<ScrollGridPoolGroupHandler>(this);
        m_scrollGridGroupsPool = std::make_unique<ScrollGridPool<ScrollGridGroup>>(metas, content, m_groupHandler.get());
    }
    // The end position after all passes, including any closing space added by AddGridRows.
    return position;
}

}  // namespace Corvane::UI
