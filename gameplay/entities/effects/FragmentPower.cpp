/*
 * Moves a spark in a straight line at constant velocity under the camera. Init must run first,
 * since Update does nothing until then.
 */
#include "gameplay/entities/effects/FragmentPower.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

void FragmentPower::Init(Engine::Transform* camera, float targetX, float targetY) {
    transform()->SetParent(camera);
    const Engine::Vector3 own = transform()->localPosition();
    // Read after SetParent, so both ends share the camera's frame. With targetX 3 and own.x 1, x
    // becomes -3 - 1 = -4.
    _differenceLeft = {-targetX - own.x, targetY - own.y};
    _velocity = _differenceLeft;
    _isInited = true;
}

void FragmentPower::Update() {
    if (!_isInited) return;
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector2 step{_velocity.x * dt, _velocity.y * dt};
    _differenceLeft = {_differenceLeft.x - step.x, _differenceLeft.y - step.y};
    const Engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x + step.x, p.y + step.y, p.z});
}

}  // namespace Vitrel::Gameplay
