/*
 * Turns device state into action state in two steps. Evaluate reads the bindings and picks the one
 * with the strongest control, leaving the action untouched; Apply then stores that result and
 * compares it with the previous press state to find edges. Edges are kept as frame numbers, which
 * the WasPressed, WasReleased and WasPerformed queries compare with the current frame count. A
 * composite is stored flat, as a header binding followed directly by its parts, and both reading
 * and display depend on that adjacency.
 */
#include "engine/input/InputAction.h"

#include <cmath>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

// A button that went down and up again within the frame still counts as
// pressed for that frame.
float EffectiveMagnitude(const InputControl& c) {
    float m = c.magnitude();
    return c.wasPressedThisFrame() ? std::max(m, 1.0f) : m;
}

// A null control means nothing matched; a control with magnitude 0 means one matched but is at
// rest.
struct Strongest {
    float magnitude = 0.0f;
    Vector2 value;
    InputControl* control = nullptr;
};

Strongest ReadPath(const std::string& path, const std::vector<std::shared_ptr<InputDevice>>& devices) {
    Strongest best;
    InputControlPath p;
    if (!InputControlPath::TryParse(path, p)) return best;
    for (const auto& d : devices) {
        if (!InputLayouts::IsA(d->layout(), p.layout)) continue;
        InputControl* c = d->TryGetControl(p.control);
        if (!c) continue;
        float m = EffectiveMagnitude(*c);
        // The first control found is taken even at magnitude 0, so a resting control is still
        // reported. After that only a strictly larger magnitude replaces it: pads at 0.3 and 0.7
        // give the second, equal pads give the earlier device.
        if (m > best.magnitude || !best.control) best = {m, c->ReadVector2(), c};
    }
    return best;
}

}  // namespace

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type)
    : m_map(&map), m_name(std::move(name)), m_type(type) {}

bool InputAction::enabled() const { return m_map->enabled(); }

// Overwrites whatever action name the binding carried with this action's own. m_warned must grow
// in step with m_bindings, since WarnUnknownPaths uses one index for both.
void InputAction::AddBinding(InputBinding binding) {
    binding.action = m_name;
    m_bindings.push_back(std::move(binding));
    m_warned.push_back(false);
}

int InputAction::AddBinding(std::string path, std::string groups, InputInteraction interaction) {
    InputBinding b;
    b.path = std::move(path);
    b.groups = std::move(groups);
    b.interaction = interaction;
    AddBinding(std::move(b));
    return static_cast<int>(m_bindings.size()) - 1;
}

// The groups go on the parts and not on the header, matching Evaluate, which tests the mask
// against parts only. On an action without bindings, a four-part composite returns 0 and fills
// indices 0 to 4.
int InputAction::AddCompositeBinding(std::string composite,
                                     const std::vector<std::pair<std::string, std::string>>& parts,
                                     std::string groups, InputInteraction interaction) {
    InputBinding c;
    c.name = composite;
    c.path = std::move(composite);
    c.isComposite = true;
    c.interaction = interaction;
    AddBinding(std::move(c));
    int index = static_cast<int>(m_bindings.size()) - 1;
    for (const auto& [partName, path] : parts) {
        InputBinding b;
        b.name = partName;
        b.path = path;
        b.groups = groups;
        b.isPartOfComposite = true;
        AddBinding(std::move(b));
    }
    return index;
}

std::string InputAction::GetBindingDisplayString(int bindingIndex) const {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(m_bindings.size())) return {};
    const InputBinding& b = m_bindings[bindingIndex];
    if (!b.isComposite) return b.ToDisplayString();
    std::string out;
    // The run of parts ends at the first binding that is not a part, so the next plain binding or
    // composite header closes it.
    for (size_t i = bindingIndex + 1; i < m_bindings.size() && m_bindings[i].isPartOfComposite; ++i) {
        if (!out.empty()) out += '/';
        out += m_bindings[i].ToDisplayString();
    }
    return out;
}

void InputAction::WarnUnknownPaths() {
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const InputBinding& b = m_bindings[i];
        // A composite header is skipped because its path holds the composite's name, not a control
        // path. The m_warned flag limits the warning to one per binding, however often the map is
        // enabled.
        if (b.isComposite || m_warned[i] || InputControlPath::IsKnown(b.effectivePath())) continue;
        m_warned[i] = true;
        Debug::LogWarning("Input action '" + m_map->name() + "/" + m_name + "': binding path '" +
                          b.effectivePath() + "' names no known control; it binds nothing");
    }
}

InputAction::Evaluation InputAction::Evaluate(const std::vector<std::shared_ptr<InputDevice>>& devices) const {
    Evaluation best;
    // A map without an asset has no mask, so all its bindings are considered.
    const InputBindingMask* mask = m_map->asset() ? &m_map->asset()->bindingMask() : nullptr;
    auto consider = [&](float magnitude, Vector2 value, InputControl* control, int binding) {
        // Ties keep the earlier binding, so binding order decides between equally strong controls.
        // A binding that found no control is ignored.
        if (control && (magnitude > best.magnitude || !best.control)) best = {value, magnitude, control, binding};
    };
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const InputBinding& b = m_bindings[i];
        if (b.isPartOfComposite) continue;  // read with their composite
        if (!b.isComposite) {
            if (mask && !mask->Matches(b)) continue;
            Strongest s = ReadPath(b.effectivePath(), devices);
            // Scale changes the value only. The magnitude stays unscaled, so a scale of 0.5
            // neither weakens the binding in the contest nor moves its press point.
            consider(s.magnitude, {s.value.x * b.scale.x, s.value.y * b.scale.y}, s.control, static_cast<int>(i));
            continue;
        }
        // Composite: each part contributes its strongest control.
        float up = 0, down = 0, left = 0, right = 0, negative = 0, positive = 0;
        Strongest strongest;
        for (size_t j = i + 1; j < m_bindings.size() && m_bindings[j].isPartOfComposite; ++j) {
            const InputBinding& part = m_bindings[j];
            if (mask && !mask->Matches(part)) continue;
            Strongest s = ReadPath(part.effectivePath(), devices);
            if (!s.control) continue;
            if (!strongest.control || s.magnitude > strongest.magnitude) strongest = s;
            // A key tapped within the frame counts as held for that frame, so
            // a quick tap still moves (a slow frame can hold a whole tap).
            float v = s.control->ReadValue();
            if (s.control->wasPressedThisFrame()) v = std::max(v, 1.0f);
            // Taking the maximum keeps two keys bound to the same direction from adding up to 2.
            // Opposite directions are subtracted below, so up and down both at 1 cancel to 0.
            if (part.name == "up") up = std::max(up, v);
            else if (part.name == "down") down = std::max(down, v);
            else if (part.name == "left") left = std::max(left, v);
            else if (part.name == "right") right = std::max(right, v);
            else if (part.name == "negative") negative = std::max(negative, v);
            else if (part.name == "positive") positive = std::max(positive, v);
        }
        Vector2 value;
        if (b.path == "1DAxis") {
            value = {positive - negative, 0.0f};
        } else {
            value = {right - left, up - down};
            float len = std::sqrt(value.x * value.x + value.y * value.y);
            // Up and right both at 1 give (1, 1) with length about 1.414, which becomes about
            // (0.707, 0.707). Shorter vectors are left alone, so partial deflection survives.
            if (len > 1.0f) value = {value.x / len, value.y / len};  // diagonals of digital keys
        }
        float magnitude = std::sqrt(value.x * value.x + value.y * value.y);
        // A tap that ended within the frame still actuates the composite.
        if (strongest.control && strongest.control->wasPressedThisFrame()) magnitude = std::max(magnitude, 1.0f);
        consider(magnitude, value, strongest.control, static_cast<int>(i));
    }
    return best;
}

// The old value and press state must be saved before they are overwritten, since edge and change
// detection compare against them. A baseline call stores the state but stamps no frame and reports
// nothing.
bool InputAction::Apply(const Evaluation& e, int frame, bool baseline) {
    bool wasPressed = m_pressed;
    Vector2 old = m_value;
    m_value = e.value;
    m_control = e.control;
    m_vectorControl = e.control && e.control->type() == InputControlType::Vector2;
    // The weak reference guards the raw m_control pointer: once the device is gone, activeControl
    // returns null instead of a dangling pointer.
    m_controlDevice = e.control ? e.control->device().weak_from_this() : std::weak_ptr<InputDevice>();
    m_pressed = e.magnitude >= InputControl::PressPoint;
    if (baseline) {
        // Remembered even for a button already held at enable time, so its later release still
        // finds the right interaction.
        if (m_pressed) m_pressBinding = e.binding;
        return false;
    }
    bool performed = false;
    if (m_type == InputActionType::Button) {
        if (m_pressed && !wasPressed) {
            m_pressedFrame = frame;
            m_pressBinding = e.binding;
            InputInteraction i = e.binding >= 0 ? m_bindings[e.binding].interaction : InputInteraction::Default;
            performed = i != InputInteraction::Release;
        } else if (!m_pressed && wasPressed) {
            m_releasedFrame = frame;
            // The interaction comes from the binding that started the press, because by the time
            // of release the evaluation may name another binding or none.
            InputInteraction i =
                m_pressBinding >= 0 ? m_bindings[m_pressBinding].interaction : InputInteraction::Default;
            performed = i == InputInteraction::Release || i == InputInteraction::PressAndRelease;
        }
    } else {
        bool changed = old.x != m_value.x || old.y != m_value.y;
        // A Value action falling from 1 to 0 changes but has magnitude 0, so it does not perform;
        // a PassThrough action does. An unchanged held value performs for neither.
        performed = changed && (m_type == InputActionType::PassThrough || e.magnitude > 0.0f);
        if (m_pressed && !wasPressed) m_pressedFrame = frame;
        if (!m_pressed && wasPressed) m_releasedFrame = frame;
    }
    if (performed) m_performedFrame = frame;
    return performed;
}

// Drops the press without stamping a release frame, so disabling a map while a button is held
// yields no release edge.
void InputAction::ResetState() {
    m_value = {};
    m_pressed = false;
    m_pressBinding = -1;
    m_control = nullptr;
    m_controlDevice.reset();
}

InputControl* InputAction::activeControl() const { return m_controlDevice.expired() ? nullptr : m_control; }

bool InputAction::WasPressedThisFrame() const { return enabled() && m_pressedFrame == Time::frameCount(); }
bool InputAction::WasReleasedThisFrame() const { return enabled() && m_releasedFrame == Time::frameCount(); }
bool InputAction::WasPerformedThisFrame() const { return enabled() && m_performedFrame == Time::frameCount(); }

template <>
float InputAction::ReadValue<float>() const {
    if (!enabled()) return 0.0f;
    // A Vector2 control reads as its length, so (0.6, 0.8) gives 1.0 and the direction is lost.
    // Otherwise x is returned with its sign, which is where a 1DAxis composite puts its value.
    if (m_vectorControl)
        return std::sqrt(m_value.x * m_value.x + m_value.y * m_value.y);
    return m_value.x;
}

template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    return enabled() ? m_value : Vector2{};
}

template <>
bool InputAction::ReadValue<bool>() const {
    return ReadValue<float>() >= InputControl::PressPoint;
}

// Only the definition and the warning flags are copied. The clone starts unpressed at zero, and
// subscribers of performed are not carried over.
std::unique_ptr<InputAction> InputAction::CloneInto(InputActionMap& map) const {
    auto copy = std::make_unique<InputAction>(map, m_name, m_type);
    copy->m_bindings = m_bindings;
    copy->m_warned = m_warned;
    return copy;
}

}  // namespace Engine
