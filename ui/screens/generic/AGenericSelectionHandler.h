#pragma once
// A focus container: it keeps which of its members has the focus, moves the
// focus on directional input and is itself a member of the container above
// it, so containers nest.
#include "engine/runtime/Ref.h"
#include "ui/screens/generic/SelectableWidgetBase.h"

namespace Vitrel::UI {

class AGenericSelectionHandler : public SelectableWidgetBase {
public:
    AGenericSelectionHandler* ParentSelectionHandler() const { return m_parentSelectionHandler.get(); }

    virtual int SelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    virtual SelectableWidgetBase* SelectedWidget() const = 0;
    // Each returns true when the move was handled here.
    virtual bool OnInputNavigationUp() = 0;
    virtual bool OnInputNavigationDown() = 0;
    virtual bool OnInputNavigationLeft() = 0;
    virtual bool OnInputNavigationRight() = 0;
    virtual int GetDefaultSelectionIndex() const = 0;

    void Awake() override { SetUp(); }

protected:
    AGenericSelectionHandler() = default;
    AGenericSelectionHandler(const AGenericSelectionHandler& other)
        : SelectableWidgetBase(other), m_parentSelectionHandler(nullptr) {}

    // Run when the component wakes; groups and controls extend it.
    virtual void SetUp();

    Engine::Ref<AGenericSelectionHandler> m_parentSelectionHandler;
};

}  // namespace Vitrel::UI
