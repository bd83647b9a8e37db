/*
 * Keeps a shared registry of weak references to enabled maps and updates their actions. Enable
 * registers a map and records a baseline, EnabledMaps hands out the live ones, and Update chooses
 * the devices, then evaluates and applies each action. Disable resets the actions and unregisters
 * the map.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "base/Assert.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {
// A function-local static is built on first use, so the list exists whatever order other statics
// are initialised in.
std::vector<std::weak_ptr<InputActionMap>>& Registry() {
    static std::vector<std::weak_ptr<InputActionMap>> s_enabled;
    return s_enabled;
}
}  // namespace

InputActionMap::InputActionMap(InputActionAsset* asset, std::string name)
    : m_asset(asset), m_name(std::move(name)) {}

InputActionMap::~InputActionMap() = default;  // the registry holds weak references only

InputAction& InputActionMap::AddAction(std::string name, InputActionType type) {
    m_actions.push_back(std::make_unique<InputAction>(*this, std::move(name), type));
    return *m_actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : m_actions)
        if (a->name() == name) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    // The early return also keeps a map from being registered twice.
    if (m_enabled) return;
    std::weak_ptr<InputActionMap> self = weak_from_this();
    if (!VITREL_CHECK(!self.expired())) return;  // maps are made by their asset
    m_enabled = true;
    for (const auto& a : m_actions) a->WarnUnknownPaths();
    Registry().push_back(std::move(self));
    // Record the state as it is now, so a button already held does not fire
    // and values read at once.
    m_needsBaseline = true;
    if (InputSystem* system = InputSystem::current()) {
        // Stays empty, because a baseline Apply returns false. Without a current system,
        // m_needsBaseline stays set and the first later Update takes the baseline instead.
        std::vector<InputAction*> ignored;
        Update(system->devices(), Time::frameCount(), ignored);
    }
}

void InputActionMap::Disable() {
    if (!m_enabled) return;
    m_enabled = false;
    for (const auto& a : m_actions) a->ResetState();
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(),
                           [this](const std::weak_ptr<InputActionMap>& w) {
                               auto m = w.lock();
                               return !m || m.get() == this;
                           }),
            r.end());
}

// The strong references keep the maps alive while the caller walks the list, even if their asset
// drops them meanwhile.
std::vector<std::shared_ptr<InputActionMap>> InputActionMap::EnabledMaps() {
    std::vector<std::shared_ptr<InputActionMap>> out;
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](const auto& w) { return w.expired(); }), r.end());
    for (const auto& w : r)
        if (auto m = w.lock()) out.push_back(std::move(m));
    return out;
}

void InputActionMap::Update(const std::vector<std::shared_ptr<InputDevice>>& allDevices, int frame,
                            std::vector<InputAction*>& performedOut) {
    // A map can be disabled after EnabledMaps listed it, so the flag is checked again here.
    if (!m_enabled) return;
    std::vector<std::shared_ptr<InputDevice>> devices;
    static const std::vector<std::shared_ptr<InputDevice>> kNone;
    const std::vector<std::shared_ptr<InputDevice>>* source = &allDevices;
    // Holding the user for the whole call matters, because source may point into its device list.
    std::shared_ptr<InputUser> user = m_asset ? m_asset->user().lock() : nullptr;
    // The user takes precedence over an explicit device list. hasUser stays true after the user is
    // gone, so such a copy reads no device rather than falling through to all of them.
    if (m_asset && m_asset->hasUser())
        source = user ? &user->pairedDevices() : &kNone;  // a player's copy reads its devices only
    else if (m_asset && m_asset->devices())
        source = &*m_asset->devices();
    for (const auto& d : *source)
        if (d && d->added()) devices.push_back(d);
    // Reads and clears the flag at once, so one update after Enable is the baseline and the next
    // can perform.
    bool baseline = std::exchange(m_needsBaseline, false);
    for (const auto& a : m_actions)
        if (a->Apply(a->Evaluate(devices), frame, baseline)) performedOut.push_back(a.get());
}

std::shared_ptr<InputActionMap> InputActionMap::CloneInto(InputActionAsset* asset) const {
    auto copy = std::make_shared<InputActionMap>(asset, m_name);
    for (const auto& a : m_actions) copy->m_actions.push_back(a->CloneInto(*copy));
    return copy;
}

}  // namespace Engine
