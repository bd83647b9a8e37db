#pragma once
// One fixed scale between game units and Box2D metres. The playfield is
// about 180 x 100 units and objects move at up to 150 units per second;
// Box2D is tuned for moving objects of 0.1 to 10 metres and limits travel
// to 2 metres per step. At 0.2 metres per unit the field is 36 x 20 m, a
// 1-unit brick is 0.2 m, 150 units/s is 30 m/s (0.6 m per 50 Hz step) and
// the travel limit is 500 units/s.
//
// Mass is not scaled (kg = mass units), so forces scale by k, torques and
// inertia by k^2, and angles are radians inside Box2D, degrees outside.
// Internal to engine/physics: game code never sees metres.
#include <box2d/b2_math.h>

#include "engine/runtime/Vector2.h"

namespace Engine::PhysicsUnits {

inline constexpr float kMetresPerUnit = 0.2f;
inline constexpr float kUnitsPerMetre = 1.0f / kMetresPerUnit;
inline constexpr float kRadPerDeg = 0.017453292519943295f;
inline constexpr float kDegPerRad = 57.29577951308232f;

inline float ToMetres(float units) { return units * kMetresPerUnit; }
inline float ToUnits(float metres) { return metres * kUnitsPerMetre; }
inline b2Vec2 ToMetres(Vector2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
inline Vector2 ToUnits(b2Vec2 v) { return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre}; }

// Forces: mass unscaled, so F(box2d) = F(game) * k.
inline b2Vec2 ForceToBox2D(Vector2 f) { return ToMetres(f); }
// Torques and moments of inertia carry length squared.
inline constexpr float kTorqueScale = kMetresPerUnit * kMetresPerUnit;
inline float TorqueToBox2D(float t) { return t * kTorqueScale; }
inline float TorqueToUnits(float t) { return t / kTorqueScale; }

inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace Engine::PhysicsUnits
