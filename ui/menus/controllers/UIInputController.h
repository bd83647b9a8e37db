#pragma once
// Routes the menu events of the registered players' inputs to a menu: moves
// to its content selector, Submit to an optional callback and then to the
// selector, Cancel, Pause and Score to optional callbacks. One switch turns
// all routing off (while the menu is covered) and on again without touching
// the subscriptions.
#include <array>
#include <vector>

#include "base/Delegate.h"
#include "shell/startup/IUIInput.h"
#include "ui/menus/controllers/IUIContentSelector.h"

namespace Vitrel::UI::Controllers {

class UIInputController {
public:
    UIInputController() = default;
    UIInputController(const UIInputController&) = delete;
    UIInputController& operator=(const UIInputController&) = delete;
    // Unsubscribes what is still registered, so no input calls into a
    // controller that is gone; the inputs must outlive it.
    virtual ~UIInputController();

    void SetHandleEnabled(bool state) { _canHandle = state; }
    bool CanHandle() const { return _canHandle; }
    // Each may be null (clears it). The selector is not owned.
    void SetSelector(IUIContentSelector* selector) { _selector = selector; }
    void SetCancel(Base::Action callback) { _cancel = std::move(callback); }
    void SetSubmit(Base::Action callback) { _submit = std::move(callback); }
    void SetPause(Base::Action callback) { _pause = std::move(callback); }
    void SetScore(Base::Action callback) { _score = std::move(callback); }

    // Subscribes to `input` and keeps it. Registering one input twice
    // subscribes twice: each of its events is then routed twice.
    void RegisterInput(IUIInput* input);

    // Unsubscribes every registered input and forgets them; selector,
    // callbacks and the routing switch stay as they are.
    virtual void Dispose();

protected:
    virtual void SubscribeInput(IUIInput* input);
    virtual void UnsubscribeInput(IUIInput* input);

private:
    // Each routed event of a menu input and its handler, in subscription order.
    struct Route {
        Base::Event<> IUIInput::*event;
        void (UIInputController::*handler)();
    };
    static const std::array<Route, 8>& Routes();

    void OnSubmit();
    void OnCancel();
    void OnPause();
    void OnScore();
    void OnNextV();
    void OnPrevV();
    void OnNextH();
    void OnPrevH();

    IUIContentSelector* _selector = nullptr;
    std::vector<IUIInput*> _inpust;
    bool _canHandle = false;
    Base::Action _cancel, _pause, _submit, _score;
};

}  // namespace Vitrel::UI::Controllers
