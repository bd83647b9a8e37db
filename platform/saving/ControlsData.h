#pragma once
// The controls document: rumble strength, whether the on-screen sticks are
// hidden, and the steering speed scales for touch and for controllers.
// Every set stores the value and then raises Changed; nothing is written
// until the settings saver saves.
#include <cstdint>

#include "platform/saving/ObservableDocument.h"

namespace Vitrel::Saving {

class ControlsData final : public ObservableDocument {
public:
    // The rumble strength handed to the rumble controller (0 to 3).
    int32_t ControllerVibration() const { return _controllerVibration; }
    void SetControllerVibration(int32_t value) { Store(_controllerVibration, value); }
    bool HideJoysticks() const { return _hideJoysticks; }
    void SetHideJoysticks(bool value) { Store(_hideJoysticks, value); }
    float TouchSpeed() const { return _touchSpeed; }
    void SetTouchSpeed(float value) { Store(_touchSpeed, value); }
    float ControllerSpeed() const { return _controllerSpeed; }
    void SetControllerSpeed(float value) { Store(_controllerSpeed, value); }

    // Vibration 1, sticks shown, and the speeds at the gameplay
    // configuration's default scales for touch and for controllers (kept
    // as they are, with a warning, when no configuration is registered);
    // then raises Changed once.
    void ToDefault() override;

    // "Vitrel.Saving.ControlsData" with its four saved fields.
    static void RegisterSavedType();

private:
    int32_t _controllerVibration = 1;
    bool _hideJoysticks = false;
    float _touchSpeed = 1.0f;
    float _controllerSpeed = 1.0f;
};

}  // namespace Vitrel::Saving
