#pragma once
// Placed on the viewport (or on something that resizes with it): schedules
// the grid's layouts. A size change of its rect, its enabling and its
// wiring to a grid (when the grid must learn the first size) queue the grid for a layout rebuild;
// the grid lays itself out when the canvas reports the layout complete.
#include "engine/runtime/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/framework/grids/AScrollGridBase.h"

namespace Corvane::UI {

class ScrollGridTransformChangeListener
    : public Engine::Cloneable<ScrollGridTransformChangeListener, Engine::UIBehaviour> {
public:
    Engine::Ref<AScrollGridBase> m_scrollGrid;
    // A grid wired to a live listener hears of the listener's size at once.
    void SetScrollGrid(AScrollGridBase* scrollGrid) {
        m_scrollGrid = scrollGrid;
        if (isActiveAndEnabled()) Notify();
    }

    void OnEnable() override { Notify(); }
    void OnRectTransformDimensionsChange() override { Notify(); }

private:
    void Notify() {
        if (AScrollGridBase* grid = m_scrollGrid.get()) grid->OnDragListenerRectTransformDimensionsChange(this);
    }
};

}  // namespace Corvane::UI
