#pragma once
// The angle arithmetic of the Freeze and Steam shield, on the face joint's
// unwrapped angle (degrees): where a closing shield comes to rest, which
// way the motor drives it there, where a released shield counts its
// opening from, and how the air's hold on the weight follows the opening.
#include <cmath>

#include "engine/runtime/Mathf.h"

namespace Vitrel::Gameplay::Bosses::ShieldAngles {

// The closed angle nearest the joint's turn: [0, 180) closes to 0,
// [180, 540) to 360, (-540, 0) to -360. The remainder keeps the sign of
// the dividend.
inline float ClosedAngle(float joint) {
    return joint - (std::fmod(joint + 180.0f, 360.0f) - (joint >= 0.0f ? 180.0f : -180.0f));
}

// The motor speed that drives the joint from `joint` to `closed`.
inline float ClosingSpeed(float joint, float closed, float speed) { return joint > closed ? -speed : speed; }

// A released shield's reference: the joint angle rounded to a half turn,
// halves to even.
inline float ReleaseAngle(float joint) { return static_cast<float>(Engine::Mathf::RoundToInt(joint / 180.0f)) * 180.0f; }

// The air modifier of the weight at an opening of `diff` degrees: none
// while the shield stands straight open (175 to 185), otherwise growing
// with the opening.
inline float AirModifier(float initial, float diff) {
    if (diff >= 175.0f && diff <= 185.0f) return 0.0f;
    return initial + diff / 10.0f;
}

// The shield's angular drag at an opening of `diff`: from `start` at rest
// to `end` once vulnerable, the change taken as an angle difference.
inline float OpeningDrag(float start, float end, float diff, float vulnerableAngle) {
    return start + Engine::Mathf::Clamp01(diff / vulnerableAngle) * Engine::Mathf::DeltaAngle(start, end);
}

}  // namespace Vitrel::Gameplay::Bosses::ShieldAngles
