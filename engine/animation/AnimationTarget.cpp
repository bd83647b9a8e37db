/*
 * Stores a component's event handlers and animatable float fields, both looked up by name with a
 * linear search. Registering a name again replaces the entry in place, so a name has at most one
 * handler and one field. Events are matched on functionName and the first match is called.
 */
#include "engine/animation/AnimationTarget.h"

#include <algorithm>

namespace Engine {

void AnimationTarget::AddHandler(std::string functionName, EventHandler handler) {
    for (auto& [name, h] : m_handlers)
        if (name == functionName) {
            h = std::move(handler);
            return;
        }
    m_handlers.emplace_back(std::move(functionName), std::move(handler));
}

void AnimationTarget::UnregisterAnimationEvent(std::string_view functionName) {
    std::erase_if(m_handlers, [&](const auto& entry) { return entry.first == functionName; });
}

bool AnimationTarget::HasAnimationEvent(std::string_view functionName) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(), [&](const auto& e) { return e.first == functionName; });
}

bool AnimationTarget::ReceiveAnimationEvent(const AnimationEvent& e) {
    for (const auto& [name, handler] : m_handlers)
        if (name == e.functionName) {
            EventHandler call = handler;  // the handler may unregister itself
            call(e);
            // Returns at once because the call may have changed m_handlers, which would leave the
            // loop's iterators invalid.
            return true;
        }
    return false;
}

// Stores the bare pointer in both accessors, so the field must live as long as the registration.
void AnimationTarget::RegisterAnimatedFloat(std::string fieldName, float* field) {
    RegisterAnimatedFloat(std::move(fieldName), [field] { return *field; }, [field](float v) { *field = v; });
}

void AnimationTarget::RegisterAnimatedFloat(std::string fieldName, std::function<float()> get,
                                            std::function<void(float)> set) {
    for (auto& f : m_floats)
        if (f.name == fieldName) {
            f.get = std::move(get);
            f.set = std::move(set);
            return;
        }
    m_floats.push_back({std::move(fieldName), std::move(get), std::move(set)});
}

// The pointer leads into m_floats, so a later registration that grows the list can invalidate it.
const AnimationTarget::AnimatedFloat* AnimationTarget::FindAnimatedFloat(std::string_view fieldName) const {
    for (const auto& f : m_floats)
        if (f.name == fieldName) return &f;
    return nullptr;
}

}  // namespace Engine
