#pragma once
// One row of the common menu list. Rows keep the event system's selection in
// step with the list's focus: a row selects its own object only when the
// list gives it the focus, and refuses selections the event system makes by
// itself (its own navigation or a pointer), so the list alone moves focus.
#include <memory>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/screens/data/UIItemData.h"

namespace Vitrel::UI {

class ACommonMenuItem : public Corvane::UI::ScrollGridObject,
                        public Engine::ISelectHandler,
                        public Engine::IPointerDownHandler {
public:
    // A pointer down on the selected row clears the selection.
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    virtual void Populate(const std::shared_ptr<Data::UIItemData>& data, bool selected) = 0;
    // True when the row handled the submit itself; otherwise the list runs
    // the item's actions.
    virtual bool Submit() { return false; }
    // Both select the row's own object and leave the press unhandled.
    virtual bool OnInputNavigationLeft();
    virtual bool OnInputNavigationRight();
    // A selection with event data is the event system's own: refused.
    void OnSelect(Engine::BaseEventData& eventData) override;

protected:
    // Call at the end of Populate.
    void ApplySelection(bool selected);
    void SelectOwnObject();
    // The selected frame of option and slider rows.
    virtual void ShowSelectedState(bool) {}

    bool m_selected = false;
};

// Option and slider rows show a frame while selected.
class ACommonMenuFramedItem : public ACommonMenuItem,
                              public Engine::IDeselectHandler {
public:
    Engine::Ref<Engine::GameObject> m_selectedState;

    void Awake() override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    bool SelectedStateShown() const;

protected:
    void ShowSelectedState(bool shown) override;
};

}  // namespace Vitrel::UI
