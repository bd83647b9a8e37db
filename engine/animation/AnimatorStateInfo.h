#pragma once
// What an animator reports about the state a layer is in.
#include <memory>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationHash.h"

namespace Engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;  // hash of the state's name
    int fullPathHash = 0;   // hash of "LayerName.StateName"
    // Time in the state over its length: the whole part counts the loops
    // played, and it keeps growing past 1 for a clip that does not loop.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of the state's clip
    float speed = 1.0f;
    bool loop = false;

    // True when `name` is the state's name or its "Layer.State" path.
    bool IsName(std::string_view name) const {
        int h = AnimationHash(name);
        return shortNameHash != 0 && (h == shortNameHash || h == fullPathHash);
    }
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

}  // namespace Engine
