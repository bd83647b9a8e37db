#pragma once
// A focusable widget of a second-generation screen: it knows its submit
// action, its deepest focused widget and how to show or hide its focus, and
// finds its neighbours among the members of its group.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/screens/generic/IWidget.h"
#include "ui/screens/generic/SelectableWidgetNavigation.h"

namespace Vitrel::UI {

class SelectableWidgetBase : public Engine::Behaviour, public IWidget {
public:
    SelectableWidgetNavigation m_navigation;
    // The engine control on the same object, when there is one: while it is
    // not interactable the widget is passed over and submits nothing.
    Engine::Ref<Engine::Selectable> m_selectable;

    virtual SelectableWidgetBase* SelectedWidgetLeaf() = 0;
    virtual void SetSelectionActive(bool active) = 0;

    SelectableWidgetBase* NavLeft() const;
    SelectableWidgetBase* NavRight() const;
    SelectableWidgetBase* NavUp() const;
    SelectableWidgetBase* NavDown() const;

    // The best member of this widget's group in `direction` (world space), or null.
    SelectableWidgetBase* FindSelectable(Engine::Vector3 direction) const;
    // The point on `rect`'s edge (local space) where `direction` leaves it from the centre.
    static Engine::Vector3 GetPointOnRectEdge(const Engine::RectTransform* rect, Engine::Vector2 direction);

    // True when the widget can take the focus from a directional move.
    bool IsNavigable() const;

protected:
    SelectableWidgetBase() = default;
    SelectableWidgetBase(const SelectableWidgetBase&) = default;
};

}  // namespace Vitrel::UI
