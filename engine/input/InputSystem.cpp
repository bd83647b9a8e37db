/*
 * Owns the devices and users and turns each frame's input into control values, reports and action
 * events. Backend events and values from QueueValue wait until PollEvents, which clears the last
 * frame's edges, applies the new input, updates the enabled action maps and then raises their
 * performed events. ApplyValue is the step that changes a control, stamps its device and tells the
 * observers. Devices and users are shared with outside code, so the destructor and the remove
 * methods mark them as detached.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {
// Points to the system constructed last. The destructor clears it only if it still points to
// itself, so a newer system is not unset by an older one.
InputSystem* s_current = nullptr;
}

struct InputSystem::Backend {
    explicit Backend(InputSystem& s) : sdl(s) {}
    SdlInputBackend sdl;
};

// The three built-in devices are added before the backend exists, so they are already in place
// when it is constructed with this system.
InputSystem::InputSystem(Application& app) : m_app(&app) {
    s_current = this;
    m_keyboard = std::make_shared<Keyboard>();
    m_mouse = std::make_shared<Mouse>();
    m_touchscreen = std::make_shared<Touchscreen>();
    AddDevice(m_keyboard);
    AddDevice(m_mouse);
    AddDevice(m_touchscreen);
    m_backend = std::make_unique<Backend>(*this);
    app.AddFrameSystem(this, FrameOrder);
}

InputSystem::~InputSystem() {
    m_app->RemoveFrameSystem(this);
    m_backend.reset();
    // Outside code may still hold users and devices, so their link to this system is cut before it
    // goes away.
    for (const auto& u : m_users) u->m_system = nullptr;
    for (const auto& d : m_devices) d->SetAdded(false);
    if (s_current == this) s_current = nullptr;
}

InputSystem* InputSystem::current() { return s_current; }

bool InputSystem::HandleEvent(const void* sdlEvent) {
    if (!sdlEvent) return false;
    return m_backend->sdl.Queue(*static_cast<const SDL_Event*>(sdlEvent));
}

std::vector<std::shared_ptr<Gamepad>> InputSystem::gamepads() const {
    std::vector<std::shared_ptr<Gamepad>> out;
    for (const auto& d : m_devices)
        if (auto g = std::dynamic_pointer_cast<Gamepad>(d)) out.push_back(std::move(g));
    return out;
}

std::vector<std::string> InputSystem::ListLayouts() { return InputLayouts::DeviceLayouts(); }

double InputSystem::currentTime() const { return Time::realtimeSinceStartupAsDouble(); }

void InputSystem::AddDevice(std::shared_ptr<InputDevice> device) {
    // A device that is already added is left alone, which avoids a second id and a second event.
    // After RemoveDevice it can be added again and then gets a new id.
    if (!VITREL_CHECK(device) || device->added()) return;
    device->SetDeviceId(m_nextDeviceId++);
    device->SetAdded(true);
    m_devices.push_back(device);
    onDeviceChange.Invoke(device, InputDeviceChange::Added);
}

void InputSystem::RemoveDevice(const std::shared_ptr<InputDevice>& device) {
    auto it = std::find(m_devices.begin(), m_devices.end(), device);
    if (it == m_devices.end()) return;
    m_devices.erase(it);
    device->SetAdded(false);
    // Users drop the device before the event, so listeners see it gone from both the device list
    // and the pairings.
    for (const auto& u : m_users) u->RemoveDeviceEntry(*device);
    onDeviceChange.Invoke(device, InputDeviceChange::Removed);
}

// With a frame time of 10.0 the first three stamps are 10.0, 10.000001 and 10.000002; PollEvents
// resets the counter.
double InputSystem::NextStamp() {
    // Input of one frame is stamped in arrival order, a microsecond apart, so
    // "the device used last" is well defined within a frame.
    return m_frameTime + 1e-6 * m_stampsThisFrame++;
}

void InputSystem::ApplyValue(InputControl& control, Vector2 value, double time) {
    // Both states are read before SetValue overwrites them. On a press, release and press within
    // one frame, the second report has this flag set, so observers can tell it from the first.
    bool alreadyPressed = control.wasPressedThisFrame();
    bool wasPressed = control.isPressed();
    // An unchanged value ends here: it neither stamps the device nor reaches an observer.
    if (!control.SetValue(value)) return;
    InputDevice& device = control.device();
    device.MarkUpdated(time >= 0 ? time : NextStamp());
    bool pressed = control.isPressed() && !wasPressed;
    if (pressed) {
        AnyButtonPress report{&control, control.isButton(), alreadyPressed};
        std::vector<Observer> observers = m_observers;  // observers may come and go in a report
        for (const Observer& o : observers) {
            // The copy may hold an observer that an earlier one has just removed, so each id is
            // looked up in the current list before the call.
            bool live = std::any_of(m_observers.begin(), m_observers.end(), [&](const Observer& x) { return x.id == o.id; });
            if (live) o.fn(report);
        }
    }
    // Absolute positions move without anyone meaning to use the device.
    bool used = control.isButton() ? pressed : control.magnitude() > 0.0f && control.name() != "position";
    // The listener count is tested early to spare the search through all users when nobody is
    // waiting for an unpaired device.
    if (used && m_unpairedListeners > 0 && device.added() && !IsPairedToAnyUser(device))
        onUnpairedDeviceUsed.Invoke(&control);
}

Base::Disposable InputSystem::OnAnyButtonPress(std::function<void(const AnyButtonPress&)> observer) {
    // Removal goes by id because positions in the vector shift as other observers leave.
    int id = m_nextObserverId++;
    m_observers.push_back({id, std::move(observer)});
    InputSystem* self = this;
    return Base::Disposable([self, id] {
        if (s_current != self) return;  // the system is gone
        auto& o = self->m_observers;
        o.erase(std::remove_if(o.begin(), o.end(), [id](const Observer& x) { return x.id == id; }), o.end());
    });
}

InputControl* InputSystem::OnScreenControlFor(std::string_view controlPath) {
    InputControlPath p;
    // IsKnown ensures the control exists in the layout's table; TryParse then fills `p`.
    // "<Pointer>/press" is known as well, but is refused because no device has that abstract
    // layout.
    if (!InputControlPath::IsKnown(controlPath) || !InputControlPath::TryParse(controlPath, p) ||
        p.layout == InputLayouts::Pointer) {
        Debug::LogWarning("On-screen control path '" + std::string(controlPath) + "' names no known control");
        return nullptr;
    }
    // Layouts are compared exactly, not with IsA, so "<Gamepad>" and "<DualSenseGamepadHID>" paths
    // get a virtual device each.
    for (const auto& d : m_onScreenDevices)
        if (d->layout() == p.layout) return d->TryGetControl(p.control);
    // One virtual device per layout, with no description: it is not hardware.
    std::shared_ptr<InputDevice> device;
    std::string name = "OnScreen" + std::string(p.layout);
    // Pads must be real Gamepad objects, since gamepads() finds them by dynamic cast.
    if (InputLayouts::IsA(p.layout, InputLayouts::Gamepad))
        device = std::make_shared<Gamepad>(std::string(p.layout), name, "");
    else
        device = std::make_shared<InputDevice>(std::string(p.layout), name, "");
    m_onScreenDevices.push_back(device);
    AddDevice(device);
    return device->TryGetControl(p.control);
}

// The control is held by raw pointer and lives only as long as its device, so a weak pointer to
// the device goes with it for PollEvents to check.
void InputSystem::QueueValue(InputControl& control, Vector2 value) {
    m_queued.push_back({control.device().weak_from_this(), &control, value});
}

std::shared_ptr<InputUser> InputSystem::CreateUser() {
    auto user = std::make_shared<InputUser>(this, m_nextUserId++);
    m_users.push_back(user);
    return user;
}

void InputSystem::RemoveUser(InputUser& user) {
    // The list may hold the last reference to this user; `keep` holds it alive for the write to
    // m_system below.
    std::shared_ptr<InputUser> keep = user.shared_from_this();
    m_users.erase(std::remove(m_users.begin(), m_users.end(), keep), m_users.end());
    user.m_system = nullptr;
}

void InputSystem::OnUserUnpaired(InputDevice& device) {
    // A pad nobody holds any more stops rumbling.
    if (IsPairedToAnyUser(device)) return;
    if (auto* pad = dynamic_cast<Gamepad*>(&device)) pad->ResetHaptics();
}

bool InputSystem::IsPairedToAnyUser(const InputDevice& device) const {
    for (const auto& u : m_users)
        if (u->IsPairedTo(device)) return true;
    return false;
}

std::vector<std::shared_ptr<InputDevice>> InputSystem::GetUnpairedInputDevices() const {
    std::vector<std::shared_ptr<InputDevice>> out;
    for (const auto& d : m_devices)
        if (IsSupported(*d) && !IsPairedToAnyUser(*d)) out.push_back(d);
    return out;
}

bool InputSystem::IsSupported(const InputDevice& device) const {
    // An empty list means no restriction. Otherwise a base name is enough: "Gamepad" admits every
    // pad layout derived from it.
    if (m_supportedDevices.empty()) return true;
    return std::any_of(m_supportedDevices.begin(), m_supportedDevices.end(),
                       [&](const std::string& layout) { return InputLayouts::IsA(device.layout(), layout); });
}

void InputSystem::PollEvents() {
    m_frameTime = currentTime();
    m_stampsThisFrame = 0;
    // Edges are cleared before new input is applied; done later, this would wipe the presses the
    // maps are about to read.
    for (const auto& d : m_devices) d->BeginFrame();

    m_backend->sdl.Process();
    // Taking the list first means a value queued by an observer during the loop waits for the next
    // PollEvents instead of changing the list being walked.
    std::vector<QueuedValue> queued = std::move(m_queued);
    m_queued.clear();
    // Values for a destroyed or removed device are dropped. The locked pointer keeps the device,
    // and so the control, alive during the call.
    for (const QueuedValue& q : queued)
        if (auto d = q.device.lock(); d && d->added()) ApplyValue(*q.control, q.value, -1.0);

    for (const auto& pad : gamepads()) pad->RefreshMotors();

    // Every map is evaluated first; performed events are raised afterwards,
    // so a handler that enables, disables or destroys maps cannot disturb
    // the update.
    std::vector<std::shared_ptr<InputActionMap>> maps = InputActionMap::EnabledMaps();
    // Each raw action pointer travels with a shared pointer to its map, so the map outlives its
    // waiting events even if a handler lets go of it.
    std::vector<std::pair<std::shared_ptr<InputActionMap>, InputAction*>> performed;
    int frame = Time::frameCount();
    for (const auto& m : maps) {
        std::vector<InputAction*> actions;
        m->Update(m_devices, frame, actions);
        for (InputAction* a : actions) performed.emplace_back(m, a);
    }
    for (const auto& [map, action] : performed) {
        // Tested again for each event: once a handler disables a map, that map's remaining events
        // of this frame are skipped.
        if (!map->enabled()) continue;
        action->performed.Invoke(InputAction::CallbackContext{action, action->activeControl()});
    }
}

}  // namespace Engine
