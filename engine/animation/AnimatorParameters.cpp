// The animator's parameters: values by name hash, typed as the controller
// declares them.
#include "engine/animation/Animator.h"
#include "engine/runtime/Debug.h"

namespace Engine {

// The lookup behind the getters. It is silent, so reading an unknown parameter or one of another
// type yields 0 or false without a warning.
const Animator::Parameter* Animator::FindParameter(int hash, AnimatorControllerParameterType type) const {
    for (const auto& p : m_parameters)
        if (p.hash == hash && p.type == type) return &p;
    return nullptr;
}

// The lookup behind the setters. The first parameter with the hash decides: if its type differs,
// the call warns and returns null, and no value is converted. The name serves only the warning and
// is empty when the caller passed a hash. The pointer refers into m_parameters, so use it before
// that vector changes.
Animator::Parameter* Animator::FindParameter(int hash, AnimatorControllerParameterType type, std::string_view name,
                                             const char* operation) {
    for (auto& p : m_parameters)
        if (p.hash == hash) {
            if (p.type == type) return &p;
            Debug::LogWarning(Describe() + ": " + operation + ": parameter '" + p.name + "' is of another type");
            return nullptr;
        }
    // Built by appending: prefixing a literal onto a temporary string trips
    // GCC 12's -Wrestrict at -O3.
    std::string what = name.empty() ? std::string("hash ").append(std::to_string(hash))
                                    : std::string("'").append(name).append("'");
    Debug::LogWarning(Describe() + ": " + operation + ": parameter " + what + " does not exist");
    return nullptr;
}

float Animator::GetFloat(int hash) const {
    const Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Float);
    return p ? p->floatValue : 0.0f;
}
int Animator::GetInteger(int hash) const {
    const Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Int);
    return p ? p->intValue : 0;
}
bool Animator::GetBool(int hash) const {
    const Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Bool);
    // Triggers share boolValue with bools, so a set trigger reads as true here. SetBool does not
    // accept a trigger, though.
    if (!p) p = FindParameter(hash, AnimatorControllerParameterType::Trigger);
    return p && p->boolValue;
}
void Animator::SetFloat(int hash, float value, std::string_view name) {
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Float, name, "SetFloat")) p->floatValue = value;
}
void Animator::SetInteger(int hash, int value, std::string_view name) {
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Int, name, "SetInteger")) p->intValue = value;
}
void Animator::SetBool(int hash, bool value, std::string_view name) {
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Bool, name, "SetBool")) p->boolValue = value;
}
void Animator::SetTrigger(int hash, std::string_view name) {
    // A trigger is a flag, not a counter: setting it twice before it is consumed equals setting it
    // once.
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Trigger, name, "SetTrigger")) p->boolValue = true;
}
void Animator::ResetTrigger(int hash, std::string_view name) {
    // Resetting a trigger that is not set changes nothing and does not warn.
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Trigger, name, "ResetTrigger"))
        p->boolValue = false;
}

}  // namespace Engine
