#pragma once
// A native one-button alert: what the forced-upgrade handler shows.
#include <string>

#include "base/Event.h"

namespace Corvane::Zephron {

class IAlertView {
public:
    virtual ~IAlertView() = default;
    // True while the alert is on screen.
    virtual bool IsVisible() const = 0;
    // Shows a one-button alert that stays up.
    virtual void ShowAlways(const std::string& title, const std::string& message, const std::string& button) = 0;

    // The index of the pressed button.
    Base::Event<int> ButtonPressed;
};

}  // namespace Corvane::Zephron
