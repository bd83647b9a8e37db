#pragma once
// Controller vibration options: the strength lives in the controls document
// (in memory until saved) and on the rumble controller; every change plays
// the settings pattern on every pad as a sample of the new strength.
#include <memory>

#include "input/RumbleResources.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

// Points the row at the saved strength and follows its index changes.
// Each run adds one more handler to the row.
class InitializeRumbleAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();
};

class SetVibrationAction final : public AbstractUIAction {
public:
    using RumbleStrength = Input::RumbleResources::RumbleStrength;

    // A strength already set plays no sample.
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    RumbleStrength m_strength = RumbleStrength::Off;
};

// Hands the saved strength to the rumble controller.
class SetSavedRumbleSettingsAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
