#pragma once
// The component on the root of every screen template. The manager calls, on
// a new screen, Init, SetContext, Activate and Show; on a covered screen
// Deactivate, and Activate again when it comes back; on a screen it leaves,
// Close, whose callback destroys the object.
#include <functional>
#include <memory>

#include "engine/runtime/Component.h"
#include "ui/screens/framework/IUIContext.h"
#include "ui/screens/framework/IUIControllerData.h"
#include "ui/screens/framework/ModalType.h"

namespace Mirel::UI {

class UIControllerBase : public Engine::Behaviour {
public:
    virtual void Init(std::shared_ptr<Data::IUIControllerData> data) = 0;
    virtual void SetContext(std::shared_ptr<IUIContext> context) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate(Data::DeactivateMode mode) = 0;
    virtual void Show() = 0;
    virtual void Close(std::function<void()> callback) = 0;

protected:
    UIControllerBase() = default;
    UIControllerBase(const UIControllerBase&) = default;
};

}  // namespace Mirel::UI
