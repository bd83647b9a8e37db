/*
 * Keeps each user's list of paired devices and tells the input system when a pairing ends. Pairing
 * starts in PerformPairingWithDevice, which creates the user when none is given; the unpairing
 * methods shrink the list first and then notify the system. The unpaired-device functions are
 * static and forward to the current input system, with an empty or zero answer when there is none.
 */
#include "engine/input/InputUser.h"

#include <algorithm>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace Engine {

bool InputUser::IsPairedTo(const InputDevice& device) const {
    for (const auto& d : m_devices)
        if (d.get() == &device) return true;
    return false;
}

std::shared_ptr<InputUser> InputUser::PerformPairingWithDevice(const std::shared_ptr<InputDevice>& device,
                                                               std::shared_ptr<InputUser> user) {
    InputSystem* system = user ? user->m_system : InputSystem::current();
    if (!system) return user;
    if (!user) user = system->CreateUser();
    // A null device still yields a user, just with nothing paired; a device already in the list is
    // not entered twice.
    if (device && device->added() && !user->IsPairedTo(*device)) user->m_devices.push_back(device);
    return user;
}

void InputUser::RemoveDeviceEntry(const InputDevice& device) {
    m_devices.erase(std::remove_if(m_devices.begin(), m_devices.end(),
                                   [&](const auto& d) { return d.get() == &device; }),
                    m_devices.end());
}

void InputUser::UnpairDevice(const InputDevice& device) {
    if (!IsPairedTo(device)) return;
    // The list may hold the last owner of the device, so this copy must outlive the erase for the
    // notification to have a live object.
    std::shared_ptr<InputDevice> keep = m_devices.front();  // keeps `device` alive through the call
    for (const auto& d : m_devices)
        if (d.get() == &device) keep = d;
    RemoveDeviceEntry(device);
    if (m_system) m_system->OnUserUnpaired(*keep);
}

void InputUser::UnpairDevices() {
    // Emptying the list before the notifications means the system already sees this user without
    // devices; the local copy keeps them alive meanwhile.
    std::vector<std::shared_ptr<InputDevice>> devices = std::move(m_devices);
    m_devices.clear();
    if (!m_system) return;
    for (const auto& d : devices) m_system->OnUserUnpaired(*d);
}

void InputUser::UnpairDevicesAndRemoveUser() {
    // Unpairing comes first because it reports through m_system, which a removed user no longer
    // has.
    UnpairDevices();
    if (m_system) m_system->RemoveUser(*this);
}

std::vector<std::shared_ptr<InputDevice>> InputUser::GetUnpairedInputDevices() {
    InputSystem* s = InputSystem::current();
    return s ? s->GetUnpairedInputDevices() : std::vector<std::shared_ptr<InputDevice>>{};
}

int InputUser::listenForUnpairedDeviceActivity() {
    InputSystem* s = InputSystem::current();
    return s ? s->listenForUnpairedDeviceActivity() : 0;
}

void InputUser::SetListenForUnpairedDeviceActivity(int count) {
    if (InputSystem* s = InputSystem::current()) s->SetListenForUnpairedDeviceActivity(count);
}

}  // namespace Engine
