#pragma once
// The input system of the running application. It owns the devices
// (keyboard, mouse, touch screen, game controllers from SDL, and the
// virtual devices that on-screen controls write to), the users they are
// paired to, and updates every enabled action map once per frame in frame
// step 1.
//
// The platform layer pumps SDL events and hands each one to HandleEvent();
// the input system reads them in its own PollEvents, which must run after
// the platform's (FrameOrder).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputUser.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class Application;

enum class InputDeviceChange { Added, Removed };

// One report of the any-button observer.
struct AnyButtonPress {
    InputControl* control = nullptr;
    bool isButton = false;
    // The same button already went down once earlier in this frame.
    bool alreadyPressedThisFrame = false;
};

class InputSystem final : public IFrameSystem {
public:
    static constexpr int FrameOrder = -900;  // after the platform's event pump (-1000)

    explicit InputSystem(Application& app);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* current();

    // Takes one SDL event (an SDL_Event*, passed untyped to keep SDL out of
    // this header); returns true when the event is input. Read in the next
    // PollEvents.
    bool HandleEvent(const void* sdlEvent);

    // Devices, in the order they were added.
    const std::vector<std::shared_ptr<InputDevice>>& devices() const { return m_devices; }
    std::shared_ptr<Keyboard> keyboard() const { return m_keyboard; }
    std::shared_ptr<Mouse> mouse() const { return m_mouse; }
    std::shared_ptr<Touchscreen> touchscreen() const { return m_touchscreen; }
    std::vector<std::shared_ptr<Gamepad>> gamepads() const;
    // The layouts a device can have, "Touchscreen" among them.
    static std::vector<std::string> ListLayouts();
    // The layouts the game takes devices of (a device counts when its layout
    // is one of them or derives from one); empty takes every device. Devices
    // of other layouts are never offered as unpaired.
    const std::vector<std::string>& supportedDevices() const { return m_supportedDevices; }
    void SetSupportedDevices(std::vector<std::string> layouts) { m_supportedDevices = std::move(layouts); }
    bool IsSupported(const InputDevice& device) const;
    // Input-system time: real seconds since start-up.
    double currentTime() const;
    Base::Event<std::shared_ptr<InputDevice>, InputDeviceChange> onDeviceChange;

    // Calls `observer` for every button press of any device until the handle
    // is disposed.
    Base::Disposable OnAnyButtonPress(std::function<void(const AnyButtonPress&)> observer);

    // The control of the virtual device for this path ("<Gamepad>/start"),
    // made on first use; null (with a warning) for an unknown path.
    InputControl* OnScreenControlFor(std::string_view controlPath);
    // Queues a value for a control; it is applied at the start of the next
    // frame, like device input.
    void QueueValue(InputControl& control, Vector2 value);

    // Users (see InputUser).
    const std::vector<std::shared_ptr<InputUser>>& users() const { return m_users; }
    std::vector<std::shared_ptr<InputDevice>> GetUnpairedInputDevices() const;
    bool IsPairedToAnyUser(const InputDevice& device) const;
    int listenForUnpairedDeviceActivity() const { return m_unpairedListeners; }
    void SetListenForUnpairedDeviceActivity(int count) { m_unpairedListeners = count < 0 ? 0 : count; }
    // A control of a device no user holds was used.
    Base::Event<InputControl*> onUnpairedDeviceUsed;

    // Frame step 1: reads the queued events and values, then updates every
    // enabled action map and raises the actions' performed events.
    void PollEvents() override;

    // Used by the SDL layer and by tests that add devices of their own.
    void AddDevice(std::shared_ptr<InputDevice> device);
    void RemoveDevice(const std::shared_ptr<InputDevice>& device);
    // Applies a value now, stamping the device and raising the reports.
    void ApplyValue(InputControl& control, Vector2 value, double time);

private:
    friend class InputUser;
    struct Backend;
    struct Observer {
        int id;
        std::function<void(const AnyButtonPress&)> fn;
    };
    struct QueuedValue {
        std::weak_ptr<InputDevice> device;
        InputControl* control;
        Vector2 value;
    };

    std::shared_ptr<InputUser> CreateUser();
    void OnUserUnpaired(InputDevice& device);
    void RemoveUser(InputUser& user);
    double NextStamp();

    Application* m_app;
    std::unique_ptr<Backend> m_backend;
    std::vector<std::shared_ptr<InputDevice>> m_devices;
    std::shared_ptr<Keyboard> m_keyboard;
    std::shared_ptr<Mouse> m_mouse;
    std::shared_ptr<Touchscreen> m_touchscreen;
    std::vector<std::shared_ptr<InputDevice>> m_onScreenDevices;
    std::vector<QueuedValue> m_queued;
    std::vector<Observer> m_observers;
    std::vector<std::shared_ptr<InputUser>> m_users;
    std::vector<std::string> m_supportedDevices;
    int m_nextObserverId = 1;
    int m_nextUserId = 1;
    int m_nextDeviceId = 1;
    int m_unpairedListeners = 0;
    double m_frameTime = 0;
    int m_stampsThisFrame = 0;
};

}  // namespace Engine
