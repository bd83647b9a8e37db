#pragma once
// Applies clips to scene objects: writes a clip's pose at a time onto an
// object and its children, and finds and calls the events that playback
// passed. Shared by the animator and the legacy animation component.
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class GameObject;

class ClipSampler {
public:
    // At most this many loops of a looping clip fire their events in one
    // advance; a huge time jump must not stall the frame.
    static constexpr int MaxLoopsPerAdvance = 64;

    // The time inside the clip for a playback time in seconds: wrapped for a
    // looping clip, clamped to [0, length] otherwise.
    static float ClipTime(const AnimationClip& clip, double playbackTime);

    // Writes the clip's curves at `clipTime` onto `root` and its children.
    // `weight` (0..1) blends from the values already there, so layers applied
    // in order override one another by their weights. Bindings whose child,
    // component or field is missing are skipped.
    static void Apply(GameObject& root, const AnimationClip& clip, float clipTime, float weight = 1.0f);

    // Appends the events passed while playback moved from `from` to `to`
    // seconds (from < t <= to; from <= t when `includeFrom`, for the first
    // advance after a start). Each loop passed fires its events once.
    static void CollectEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                              std::vector<AnimationEvent>& out);

    // Calls the event's handler on every component of `target` that has one;
    // logs a warning when none does. Handler exceptions are logged. Returns
    // the number of handlers called.
    static int Dispatch(GameObject& target, const AnimationEvent& e);

    // True for the transform properties curves may drive.
    static bool IsTransformProperty(std::string_view property);
    // True when a component type name (with namespaces) is the type a
    // binding names (with or without its namespaces).
    static bool TypeMatches(std::string_view componentType, std::string_view bindingType);
};

}  // namespace Engine
