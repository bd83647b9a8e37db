#pragma once
// The forced-upgrade handler's alert as the platform's native dialog: an
// IAlertView over the core library's AlertView.
#include <memory>

#include "backend/IAlertView.h"
#include "core/platform/AlertView.h"

namespace Corvane::Zephron {

class NativeAlertView final : public IAlertView {
public:
    // The dialog's listener object is made under parentObject (a root object when null).
    explicit NativeAlertView(Engine::GameObject* parentObject = nullptr);

    bool IsVisible() const override { return m_alertView->IsVisible(); }
    void ShowAlways(const std::string& title, const std::string& message, const std::string& button) override {
        m_alertView->ShowAlways(title, message, button);
    }

private:
    std::unique_ptr<Core::AlertView> m_alertView;
};

}  // namespace Corvane::Zephron
