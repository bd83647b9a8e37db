#pragma once
// A user of the input system (one per player) and the devices paired to it.
// A device may be paired to several users (two players sharing a keyboard).
// Devices no user holds are "unpaired"; while someone listens
// (listenForUnpairedDeviceActivity > 0) the input system reports when one
// of them is used.
#include <memory>
#include <vector>

namespace Engine {

class InputDevice;
class InputSystem;

class InputUser : public std::enable_shared_from_this<InputUser> {
public:
    explicit InputUser(InputSystem* system, int id) : m_system(system), m_id(id) {}
    InputUser(const InputUser&) = delete;
    InputUser& operator=(const InputUser&) = delete;

    int id() const { return m_id; }
    // False once the user was removed (or its input system is gone).
    bool valid() const { return m_system != nullptr; }
    const std::vector<std::shared_ptr<InputDevice>>& pairedDevices() const { return m_devices; }
    bool IsPairedTo(const InputDevice& device) const;

    // Pairs the device to `user`, or to a new user when null; returns the user.
    static std::shared_ptr<InputUser> PerformPairingWithDevice(const std::shared_ptr<InputDevice>& device,
                                                               std::shared_ptr<InputUser> user = nullptr);
    void UnpairDevice(const InputDevice& device);
    void UnpairDevices();
    void UnpairDevicesAndRemoveUser();

    // Over the current input system.
    static std::vector<std::shared_ptr<InputDevice>> GetUnpairedInputDevices();
    static int listenForUnpairedDeviceActivity();
    static void SetListenForUnpairedDeviceActivity(int count);

private:
    friend class InputSystem;
    void RemoveDeviceEntry(const InputDevice& device);

    InputSystem* m_system;
    int m_id;
    std::vector<std::shared_ptr<InputDevice>> m_devices;
};

}  // namespace Engine
