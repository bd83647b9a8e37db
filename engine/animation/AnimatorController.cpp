/*
 * Resolves which controller an animator runs and which clip stands in for each original. Overrides
 * can be chained: the walk down the chain ends at the plain controller, and clip lookup climbs
 * back up it, so the outermost override has the last word.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    const AnimatorController* c = controller();
    if (!c) return out;
    for (const auto& layer : c->layers)
        for (const auto& state : layer.states) {
            // Repeats are dropped after overriding, so two originals swapped for the same clip
            // give one entry. States without a clip add nothing.
            auto clip = ResolveClip(state.motion);
            if (clip && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(std::move(clip));
        }
    return out;
}

void AnimatorOverrideController::SetOverride(const std::string& originalClipName, std::shared_ptr<AnimationClip> clip) {
    auto it = std::find_if(m_overrides.begin(), m_overrides.end(),
                           [&](const auto& o) { return o.originalClip == originalClipName; });
    if (!clip) {
        if (it != m_overrides.end()) m_overrides.erase(it);
    } else if (it != m_overrides.end()) {
        it->clip = std::move(clip);
    } else {
        m_overrides.push_back({originalClipName, std::move(clip)});
    }
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetOverride(const std::string& originalClipName) const {
    for (const auto& o : m_overrides)
        if (o.originalClip == originalClipName) return o.clip;
    return nullptr;
}

const AnimatorController* AnimatorOverrideController::controller() const {
    // An override of itself (directly or through others) would never end.
    const RuntimeAnimatorController* c = m_controller.get();
    // The bound also ends loops that do not pass through this object. Null means no usable chain.
    for (int depth = 0; c && depth < 16; ++depth) {
        if (c == this) return nullptr;
        auto* o = dynamic_cast<const AnimatorOverrideController*>(c);
        if (!o) return c->controller();
        c = o->m_controller.get();
    }
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::ResolveClip(const std::shared_ptr<AnimationClip>& original) const {
    // A non-null controller() proves the chain ends, so the recursion below does too.
    if (!original || !controller()) return original;
    std::shared_ptr<AnimationClip> clip = m_controller->ResolveClip(original);
    // Matched on the original's name: if the inner override turns Run into Jog, an entry here for
    // Jog does not affect Run.
    if (auto o = GetOverride(original->name())) return o;
    return clip;
}

}  // namespace Engine
