// What the grouped grid shows and where it scrolls: the visible groups and
// items, their placement, and the addressing by group and item.
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/framework/grids/GroupedScrollGrid.h"

namespace Corvane::UI {

using Engine::RectTransform;

// Shows the groups and items that overlap the viewport. The scroll position is settled first,
// because the visible rows are read from it. The middle-row cache is cleared after the pools have
// changed, as it may point at rows of the earlier range. On the first pass Initialise runs last,
// so a stored scroll request is carried out while m_isInitialised is still false.
void GroupedScrollGrid::PopulateGrid() {
    // A grid whose groups are all empty has group metas but no item metas; it still counts as
    // built, so its group objects show.
    const bool built = (!m_groupMeta.empty() || !m_objMetas.empty()) && m_numRows > 0;
    if (built && m_scrollGridPool && m_scrollGridGroupsPool && m_provider) {
        RefreshScrollPosition();
        const auto [firstRow, lastRow] = FindFirstAndLastVisibleRowIndexes();
        // Rows without items (headers, footers, the blank rows of empty
        // groups) are passed over at both ends, so items beyond them show.
        int a = firstRow, z = lastRow;
        while (a < z && !RowHasItems(a)) ++a;
        while (a < z && !RowHasItems(z)) --z;
        // If the trimmed range holds no item at all, first becomes the largest int and last the
        // smallest. That is an empty range for the item pool, where INVALID_INDEX would be taken
        // as an index.
        int firstItem = FindFirstVisibleObj(a), lastItem = std::numeric_limits<int>::min();
        if (firstItem == INVALID_INDEX)
            firstItem = std::numeric_limits<int>::max();
        else
            lastItem = FindLastVisibleObj(a, z);
        const bool reposition = HasDirty(DirtyState::LayoutChanged);
        // The groups take the untrimmed rows: a group of which only the header or footer is in
        // view needs its object too.
        m_scrollGridGroupsPool->UpdateVisibleObjects(m_groupedRowInfo[static_cast<size_t>(firstRow)].GroupMetaIdx,
                                                     m_groupedRowInfo[static_cast<size_t>(lastRow)].GroupMetaIdx, reposition);
        m_scrollGridPool->UpdateVisibleObjects(firstItem, lastItem, reposition);
        m_firstIndexOnVisibleMiddleRow = m_lastIndexOnVisibleMiddleRow = NOT_SET;
        // Items stack above every group object.
        if (m_maintainZOrder || m_infiniteScrolling) UpdateZOrderOfVisibleObjects(m_scrollGridGroupsPool->NumObjs() + 1);
    }
    if (!m_isInitialised) Initialise();
}

void GroupedScrollGrid::RefreshVisibleObjects() {
    if (!m_provider) return;
    if (m_scrollGridGroupsPool)
        for (int i = m_scrollGridGroupsPool->FirstVisibleIdx(); i <= m_scrollGridGroupsPool->LastVisibleIdx(); ++i)
            if (ScrollGridGroup* group = m_scrollGridGroupsPool->GetVisibleObjectAtIndex(i))
                m_provider->UpdateScrollGridGroup(group, m_groupMeta[static_cast<size_t>(i)].GroupIdx);
    // m_objGroupIdx and m_objMetas run in parallel by object index; together they turn a pool slot
    // into the provider's (group, item) pair.
    if (m_scrollGridPool)
        for (int i = FirstVisibleObjIndex(); i <= LastVisibleObjIndex(); ++i)
            if (ScrollGridObject* obj = m_scrollGridPool->GetVisibleObjectAtIndex(i))
                m_provider->UpdateScrollGridObject(obj, m_objGroupIdx[static_cast<size_t>(i)],
                                                   m_objMetas[static_cast<size_t>(i)].ItemIndex);
}

void GroupedScrollGrid::PositionGroup(ScrollGridGroup* group, int groupMetaIdx) {
    const GroupMeta& meta = m_groupMeta.at(static_cast<size_t>(groupMetaIdx));
    RectTransform* rt = group->rectTransform();
    if (!rt) return;  // not a canvas object: nothing to place
    using Edge = RectTransform::Edge;
    const float crossStart = m_isHorizontal ? m_paddingTop : m_paddingLeft;
    const float crossEnd = m_isHorizontal ? m_paddingBottom : m_paddingRight;
    // Along the scroll axis the group covers header to footer: StartY 100 and EndY 350 give inset
    // 100 and size 250. Across it, m_viewportWidth is the extent in both orientations, so 400 with
    // paddings 10 and 20 leaves 370.
    rt->SetInsetAndSizeFromParentEdge(m_isHorizontal ? Edge::Left : Edge::Top, meta.StartY, meta.EndY - meta.StartY);
    rt->SetInsetAndSizeFromParentEdge(m_isHorizontal ? Edge::Top : Edge::Left, crossStart,
                                      m_viewportWidth - crossStart - crossEnd);
}

void GroupedScrollGrid::HideGroup(ScrollGridGroup* group) { HideRect(group->rectTransform()); }

// Moves L down and R up to the nearest rows that are not header or footer, then lets the base
// choose by distance. With rows header, items, footer, header, items and L = 2, R = 3, the base
// compares rows 1 and 4. If one side reaches the end of the grid without such a row, the other
// side is taken.
int GroupedScrollGrid::PickClosestRowToPosition(int L, int R, float viewportMiddlePos) {
    const int last = m_numRows - 1;
    while (L > 0 && IsHeaderFooterRow(L)) --L;
    while (R < last && IsHeaderFooterRow(R)) ++R;
    if (IsHeaderFooterRow(L)) return R;
    if (IsHeaderFooterRow(R)) return L;
    return AScrollGridBase::PickClosestRowToPosition(L, R, viewportMiddlePos);
}

// Object indices run through the groups in order, so the result is the item counts of all earlier
// groups plus itemIndex. With counts 3, 0 and 5, group 2 item 1 is object 4. Each call asks the
// provider for the count of every earlier group; a negative count adds nothing.
int GroupedScrollGrid::GroupItemIndexToObjIndex(int groupIndex, int itemIndex) {
    if (!m_provider || groupIndex < 0 || itemIndex < 0) return INVALID_INDEX;
    if (groupIndex >= m_provider->ScrollGridGroupCount() || itemIndex >= m_provider->ScrollGridItemCount(groupIndex))
        return INVALID_INDEX;
    int before = 0;
    for (int g = 0; g < groupIndex; ++g) before += std::max(0, m_provider->ScrollGridItemCount(g));
    return before + itemIndex;
}

std::pair<int, int> GroupedScrollGrid::ObjIndexToGroupItemIndex(int objIndex) const {
    const GroupedObjMeta meta = GetGroupedObjMeta(objIndex);
    return {meta.GroupIdx, meta.ItemIndex};
}

float GroupedScrollGrid::GetAboslutePositionForIndex(int objIndex, float alignment) {
    const GroupedObjMeta meta = GetGroupedObjMeta(objIndex);
    ScrollGridObject* tmpl = m_provider ? m_provider->ScrollGridObjectPrefab(meta.GroupIdx, meta.ItemIndex) : nullptr;
    return AbsolutePositionForObj(objIndex, tmpl, alignment);
}

// The group is treated as a block widened by the spacing on both sides. Alignment 0 puts the
// block's start at the viewport's start, 1 its end at the viewport's end. For a group from 500 to
// 700, spacing 10, viewport 400 and alignment 0.5: 490 - (400 - 220) * 0.5 = 400. The result can
// be negative or past the content, and an index without a meta throws.
float GroupedScrollGrid::GetAbsolutePositionForGroupIndex(int groupIndex, float alignment) const {
    const GroupMeta& meta = m_groupMeta.at(static_cast<size_t>(groupIndex));
    const float g = m_groupSpacing;
    return (meta.StartY - g) - (m_viewportHeight - (meta.EndY - meta.StartY + 2.0f * g)) * alignment;
}

float GroupedScrollGrid::GetScrollPositionForGroupIndex(int groupIndex, float alignment) const {
    // Groups near either end cannot always be aligned as asked, so the clamp stops at the
    // content's edge: -50 becomes 0.
    return std::clamp(GetAbsolutePositionForGroupIndex(groupIndex, alignment) / m_scrollContentHeight, 0.0f, 1.0f);
}

float GroupedScrollGrid::MoveTargetFor(int groupIndex, int itemIndex, float alignment) {
    if (itemIndex < 0) return GetScrollPositionForGroupIndex(groupIndex, 0.5f);
    return GetScrollPositionForIndex(GroupItemIndexToObjIndex(groupIndex, itemIndex), alignment);
}

void GroupedScrollGrid::MoveToGroupItemIndex(int groupIndex, int itemIndex, float alignment) {
    if (!m_isInitialised) {
        // Before initialisation the move is only stored, replacing any earlier request;
        // RefreshScrollPosition carries it out once the grid is built.
        auto request = std::make_unique<GroupedScrollOnInit>();
        request->ToGroupIdx = groupIndex;
        request->ToIndex = itemIndex;
        request->Alignment = alignment;
        m_scrollOnInit = std::move(request);
        return;
    }
    SetNormalisedScrollPosition(MoveTargetFor(groupIndex, itemIndex, alignment));
    m_dirty |= static_cast<int>(DirtyState::ScrollOrDataChanged);
}

void GroupedScrollGrid::TweenScrollToGroupItemIndex(int groupIndex, int itemIndex, float alignment, float duration,
                                                    Engine::Ease ease, int fromGroupIndex, int fromItemIndex,
                                                    Direction direction) {
    if (m_isInitialised) {
        TweenScrollToGroupItemIndexImpl(groupIndex, itemIndex, alignment, duration, ease, fromGroupIndex, fromItemIndex,
                                        direction);
        return;
    }
    auto request = std::make_unique<GroupedScrollOnInit>();
    request->ToGroupIdx = groupIndex;
    request->ToIndex = itemIndex;
    request->FromGroupIdx = fromGroupIndex;
    request->FromIndex = fromItemIndex;
    request->Alignment = alignment;
    request->Duration = duration;
    request->Ease = ease;
    request->Dir = direction;
    m_scrollOnInit = std::move(request);
    m_beginSnapToMiddleRow = false;
}

// Unlike MoveTargetFor, this gives an absolute position, not a normalised one, and honours the
// alignment for a whole group as well.
float GroupedScrollGrid::AbsolutePositionForItem(int groupIndex, int itemIndex, float alignment) {
    if (itemIndex < 0) return GetAbsolutePositionForGroupIndex(groupIndex, alignment);
    return GetAboslutePositionForIndex(GroupItemIndexToObjIndex(groupIndex, itemIndex), alignment);
}

void GroupedScrollGrid::TweenScrollToGroupItemIndexImpl(int groupIndex, int itemIndex, float alignment, float duration,
                                                        Engine::Ease ease, int fromGroupIndex, int fromItemIndex,
                                                        Direction direction) {
    // A negative fromGroupIndex means the tween starts where the grid is now; from is then a mere
    // 0. Otherwise an item start uses the same alignment as the target.
    const bool jump = fromGroupIndex >= 0;
    // From a whole group the jump centres it.
    const float from = jump ? AbsolutePositionForItem(fromGroupIndex, fromItemIndex, fromItemIndex < 0 ? 0.5f : alignment) : 0.0f;
    TweenScrollToPositions(jump, from, AbsolutePositionForItem(groupIndex, itemIndex, alignment), duration, ease, direction);
}

// Carries out a stored grouped request, then always lets the base do its part. A request of
// another type fails the cast and stays stored for the base.
void GroupedScrollGrid::RefreshScrollPosition() {
    if (auto* stored = dynamic_cast<GroupedScrollOnInit*>(m_scrollOnInit.get())) {
        // Copied because the reset destroys the stored object. The Impl is called directly: the
        // public tween method would store the request again while the grid is not yet initialised.
        const GroupedScrollOnInit r = *stored;
        m_scrollOnInit.reset();
        if (r.Duration > 0.0f)
            TweenScrollToGroupItemIndexImpl(r.ToGroupIdx, r.ToIndex, r.Alignment, r.Duration, r.Ease, r.FromGroupIdx,
                                            r.FromIndex, r.Dir);
        else
            SetNormalisedScrollPosition(MoveTargetFor(r.ToGroupIdx, r.ToIndex, r.Alignment));
    }
    AScrollGridBase::RefreshScrollPosition();
}

}  // namespace Corvane::UI
