/*
 * Parents the effect to the world camera first and then sets its local pose, which is therefore
 * relative to the camera.
 */
#include "gameplay/entities/effects/BonusLevelEffect.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::Gameplay {

void BonusLevelEffect::Init(Engine::Transform* worldCamera) {
    transform()->SetParent(worldCamera, false);
    transform()->SetLocalPosition(Engine::Vector3::zero());
    transform()->SetLocalRotation(Engine::Quaternion::Euler({0, 180, 0}));
}

}  // namespace Vitrel::Gameplay
