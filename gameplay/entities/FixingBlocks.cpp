/*
 * Limits one body's velocity every frame.
 */
#include "gameplay/entities/FixingBlocks.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"

namespace Vitrel::Gameplay {

void FixingBlocks::Update() {
    if (!_rigidbody) return;
    const Engine::Vector2 v = _rigidbody->velocity();
    // Axes clamp separately: (14, -3) becomes (10, -3), and a diagonal speed can still reach about
    // 14.1.
    _rigidbody->SetVelocity(Engine::Vector2(std::clamp(v.x, MIN_VELOCITY, MAX_VELOCITY),
                                            std::clamp(v.y, MIN_VELOCITY, MAX_VELOCITY)));
}

}  // namespace Vitrel::Gameplay
