#pragma once
// What a screen needs of a focusable widget: the name of the action set a
// press on it runs (empty for none), and who hears its clicks.
#include <string>

namespace Vitrel::UI {

class IWidget {
public:
    virtual ~IWidget() = default;
    virtual std::string SubmitAction() const = 0;
};

class IWidgetClickHandler {
public:
    virtual ~IWidgetClickHandler() = default;
    virtual void OnWidgetClicked(IWidget& widget) = 0;
};

}  // namespace Vitrel::UI
