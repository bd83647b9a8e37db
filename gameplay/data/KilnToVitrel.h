#pragma once
// Level-editor coordinates (x 0..1800, y 0..1000 growing downward) to the
// playfield plane (x 90..-90, y 50..-50). Level files keep clear zones and
// hinge anchors in editor coordinates; they are converted where used.
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"

namespace Vitrel::Gameplay::KilnToVitrel {

// Single precision, in this order, so converted points match the editor's.
inline float KilnToVitrelCoordX(float x) { return -((x / 1800.0f) * 180.0f - 90.0f); }
inline float KilnToVitrelCoordY(float y) { return ((y / -1000.0f) + 1.0f) * 100.0f - 50.0f; }
// The input z is dropped.
inline Engine::Vector3 KilnToVitrelCoords(Engine::Vector3 p) {
    return {KilnToVitrelCoordX(p.x), KilnToVitrelCoordY(p.y), 0.0f};
}
inline Engine::Vector2 KilnToVitrelCoords(Engine::Vector2 p) {
    return {KilnToVitrelCoordX(p.x), KilnToVitrelCoordY(p.y)};
}

}  // namespace Vitrel::Gameplay::KilnToVitrel
