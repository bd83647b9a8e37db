#pragma once
// The grid over items that come in groups. Each group is a header row, its
// items laid out in rows and columns as in the flat grid, and a footer
// row, with padding inside the group and spacing between groups. Behind
// each visible group a group object (ScrollGridGroup) spans the whole
// group; group objects are pooled like the items, in a pool of their own
// whose slots are group-meta indices. Items are addressed by (group, item)
// as well as by object index; a negative item index means the group as a
// whole.
//
// Header and footer rows hold no items: the choice of the middle row and
// the spring snap pass over them. The footer row includes the end side of
// the group padding, so a group without footer still ends after it.
#include <memory>
#include <utility>
#include <vector>

#include "ui/framework/grids/AScrollGrid.h"
#include "ui/framework/grids/FloatRectOffset.h"
#include "ui/framework/grids/IGroupedScrollGridProvider.h"
#include "ui/framework/grids/ScrollGridGroup.h"
#include "ui/framework/grids/ScrollGridObject.h"

namespace Corvane::UI {

class GroupedScrollGrid : public AScrollGrid<GroupedScrollGrid, IGroupedScrollGridProvider> {
public:
    struct StaticGroup {
        Engine::Ref<ScrollGridGroup> Group;
        std::vector<Engine::Ref<ScrollGridObject>> Objects;
    };
    struct GroupedRowInfo {
        float StartY = 0.0f;
        float EndY = 0.0f;
        int GroupMetaIdx = 0;
        bool IsHeaderFooter = false;
    };
    // One placed group: from its start (header included) to its end
    // (footer included), and the provider's index of it.
    struct GroupMeta {
        float StartY = 0.0f;
        float EndY = 0.0f;
        int GroupIdx = 0;
    };
    struct GroupedObjMeta : ObjMeta {
        int GroupIdx = 0;
    };
    // ToIndex and FromIndex are item indices within ToGroupIdx and FromGroupIdx.
    struct GroupedScrollOnInit : ScrollOnInit {
        int ToGroupIdx = 0;
        int FromGroupIdx = 0;
    };

    // Authored settings.
    std::vector<StaticGroup> m_defaultGroups;  // the data when m_defaultObjectsOnlyPlaceholders is off
    float m_groupSpacing = 0.0f;
    FloatRectOffset m_groupPadding;

    GroupedScrollGrid();
    GroupedScrollGrid(const GroupedScrollGrid& other);
    ~GroupedScrollGrid() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<GroupedScrollGrid>(*this);
    }

    const std::vector<StaticGroup>& StaticGroups() const { return m_defaultGroups; }
    const std::vector<GroupedRowInfo>& Rows() const { return m_groupedRowInfo; }
    const std::vector<GroupMeta>& GroupMetas() const { return m_groupMeta; }
    const ScrollGridPool<ScrollGridGroup>* GroupPool() const { return m_scrollGridGroupsPool.get(); }
    ScrollGridGroup* GetVisibleGroupAtIndex(int groupMetaIdx) const;
    GroupedObjMeta GetGroupedObjMeta(int objIndex) const;

    void Awake() override;
    void RefreshVisibleObjects() override;
    float GetAboslutePositionForIndex(int objIndex, float alignment) override;
    void PopulateGrid() override;

    // INVALID_INDEX when either index is outside the provider's counts.
    int GroupItemIndexToObjIndex(int groupIndex, int itemIndex);
    std::pair<int, int> ObjIndexToGroupItemIndex(int objIndex) const;
    float GetAbsolutePositionForGroupIndex(int groupIndex, float alignment) const;
    float GetScrollPositionForGroupIndex(int groupIndex, float alignment) const;
    // A negative item index centres the group (the alignment is then not used).
    void MoveToGroupItemIndex(int groupIndex, int itemIndex, float alignment);
    void TweenScrollToGroupItemIndex(int groupIndex, int itemIndex, float alignment, float duration,
                                     Engine::Ease ease = Engine::Ease::OutCubic, int fromGroupIndex = -1,
                                     int fromItemIndex = -1, Direction direction = Direction::None);

protected:
    float CreateGrid() override;
    float GetRowStartY(int idx) const override { return m_groupedRowInfo.at(static_cast<size_t>(idx)).StartY; }
    float GetRowEndY(int idx) const override { return m_groupedRowInfo.at(static_cast<size_t>(idx)).EndY; }
    void Teardown() override;
    void GetColumnSpacing(float& spacing, float& start, float& end) const override;
    int PickClosestRowToPosition(int L, int R, float viewportMiddlePos) override;
    void RefreshScrollPosition() override;

private:
    class ScrollGridPoolGroupHandler;
    class ScrollGridPoolGroupObjectHandler;
    class GroupedDefaultProvider;
    // The group being laid out: where its rows and meta go.
    struct GroupBuild {
        int metaIdx = 0;
        int firstItemRow = 0;
        int headerRow = INVALID_INDEX;
        float start = 0.0f;
    };

    std::pair<int, int> AddGridRows(float& nextYPos, const std::vector<int>& groupObjCount, float& rowHeight,
                                    float stopAfterYPos);
    float AddFinalRows(int& rowIdx, int highestRowSpanOnRow, float rowSpacing, float rowHeight, float nextYPos);
    float CommitItemRow(int rowIdx, float rowSpacing, float rowHeight, float nextYPos);
    void AddRowInfo(float startY, float endY, int groupMetaIdx, bool isHeaderFooter);
    static void ClearFreeRowBuffer(std::vector<int>& buffer);
    float ScrollAxisStartPadding() const { return m_isHorizontal ? m_paddingLeft : m_paddingTop; }
    float ScrollAxisEndPadding() const { return m_isHorizontal ? m_paddingRight : m_paddingBottom; }
    bool IsHeaderFooterRow(int row) const { return m_groupedRowInfo.at(static_cast<size_t>(row)).IsHeaderFooter; }
    float AbsolutePositionForItem(int groupIndex, int itemIndex, float alignment);
    float MoveTargetFor(int groupIndex, int itemIndex, float alignment);
    bool RowHasItems(int row) const { return FindFirstVisibleObj(row) != INVALID_INDEX; }
    void TweenScrollToGroupItemIndexImpl(int groupIndex, int itemIndex, float alignment, float duration,
                                         Engine::Ease ease, int fromGroupIndex, int fromItemIndex, Direction direction);
    void PositionGroup(ScrollGridGroup* group, int groupMetaIdx);
    void HideGroup(ScrollGridGroup* group);

    std::vector<GroupedRowInfo> m_groupedRowInfo;
    std::vector<GroupMeta> m_groupMeta;
    std::vector<int> m_objGroupIdx;  // GroupIdx of each ObjMeta, by object index
    std::vector<int> m_groupItemCounts;
    GroupBuild m_building;
    bool m_centreFirstItemRow = false;  // still to do in this build
    std::unique_ptr<ScrollGridPool<ScrollGridGroup>> m_scrollGridGroupsPool;
    std::unique_ptr<ScrollGridPoolGroupHandler> m_groupHandler;
    std::unique_ptr<ScrollGridPoolGroupObjectHandler> m_itemHandler;
    std::unique_ptr<GroupedDefaultProvider> m_defaultProvider;
};

}  // namespace Corvane::UI
