#pragma once
// The grid over a flat list of items: places them in provider order into
// rows and columns, records each row's extent along the scroll axis, and
// shows and fills the items in view. With a LoopingScrollRect it places the
// items again and again until one viewport past the first pass, and wraps
// at the end of that pass.
#include <memory>
#include <vector>

#include "ui/framework/grids/AScrollGrid.h"
#include "ui/framework/grids/IScrollGridProvider.h"
#include "ui/framework/grids/ScrollGridObject.h"

namespace Corvane::UI {

class ScrollGrid : public AScrollGrid<ScrollGrid, IScrollGridProvider> {
public:
    struct RowInfo {
        float StartY = 0.0f;
        float EndY = 0.0f;
    };

    // Templates listed in the authored data; shown as the items themselves
    // only when m_defaultObjectsOnlyPlaceholders is off.
    std::vector<Engine::Ref<ScrollGridObject>> m_defaultObjects;

    ScrollGrid();
    ScrollGrid(const ScrollGrid& other);
    ~ScrollGrid() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override { return std::make_unique<ScrollGrid>(*this); }

    const std::vector<Engine::Ref<ScrollGridObject>>& DefaultObjects() const { return m_defaultObjects; }
    const std::vector<RowInfo>& Rows() const { return m_rowInfo; }

    void Awake() override;
    void RefreshVisibleObjects() override;
    float GetAboslutePositionForIndex(int objIndex, float alignment) override;
    // Runs a populate now (the frame's late update does it when dirty).
    void PopulateGrid() override;

protected:
    float CreateGrid() override;
    float GetRowStartY(int idx) const override { return m_rowInfo.at(static_cast<size_t>(idx)).StartY; }
    float GetRowEndY(int idx) const override { return m_rowInfo.at(static_cast<size_t>(idx)).EndY; }

    int AddGridRows(int numObjs, float rowSpacing, float& nextYPos, float& rowHeight, float stopAfterYPos);
    float AddFinalRows(int rowIdx, int highestRowSpanOnRow, float rowSpacing, float rowHeight, float nextYPos);
    void UpdateVisibleObjects(int firstVisibleIdx, int lastVisibleIdx);

private:
    class ScrollGridPoolHandler;
    class DefaultProvider;

    std::vector<RowInfo> m_rowInfo;
    std::unique_ptr<ScrollGridPoolHandler> m_poolHandler;
    std::unique_ptr<DefaultProvider> m_defaultProvider;
};

}  // namespace Corvane::UI
