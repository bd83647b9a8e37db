#pragma once
// Splits a simple polygon outline into convex pieces of at most 8 vertices,
// counter-clockwise. Degenerate outlines (fewer than 3 distinct points, no
// area) give no pieces.
#include <vector>

#include "engine/runtime/Vector2.h"

namespace Engine::PhysicsDetail {

inline constexpr int kMaxPolygonVertices = 8;

std::vector<std::vector<Vector2>> DecomposePolygon(std::vector<Vector2> outline);

}  // namespace Engine::PhysicsDetail
