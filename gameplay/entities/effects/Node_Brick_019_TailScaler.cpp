/*
 * Runs in LateUpdate, so it overrides y and z scales written during Update; below 0.1 nothing is
 * touched.
 */
#include "gameplay/entities/effects/Node_Brick_019_TailScaler.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

void Node_Brick_019_TailScaler::LateUpdate() {
    const Engine::Vector3 scale = transform()->localScale();
    if (scale.y < 0.1f) return;
    transform()->SetLocalScale({scale.x, 0.4f, 0.4f});
}

}  // namespace Vitrel::Gameplay
