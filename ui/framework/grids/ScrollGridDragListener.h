#pragma once
// Placed where the scroll view's drag events arrive: tells the grid when a
// drag begins (which stops its animations) and ends (which may snap).
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/framework/grids/AScrollGridBase.h"

namespace Corvane::UI {

class ScrollGridDragListener : public Engine::Cloneable<ScrollGridDragListener, Engine::UIBehaviour>,
                               public Engine::IBeginDragHandler,
                               public Engine::IEndDragHandler {
public:
    Engine::Ref<AScrollGridBase> m_scrollGrid;
    void SetScrollGrid(AScrollGridBase* scrollGrid) { m_scrollGrid = scrollGrid; }

    void OnBeginDrag(Engine::PointerEventData&) override {
        if (AScrollGridBase* grid = m_scrollGrid.get()) grid->OnBeginDrag();
    }
    void OnEndDrag(Engine::PointerEventData&) override {
        if (AScrollGridBase* grid = m_scrollGrid.get()) grid->OnEndDrag();
    }
};

}  // namespace Corvane::UI
