#pragma once
// Carries vortex objects after the bat: every frame it turns its right axis
// towards its target and closes a share (frame time × speed, at most all)
// of the gap to a point `Offset` beyond the target along the bat's facing.
// Vortex objects ride along as its children.
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Vector3.h"

namespace Engine {
class Transform;
}

namespace Vitrel::Gameplay {

class Bat;

class VortexFollower final : public Engine::Cloneable<VortexFollower> {
public:
    Engine::Vector3 TargetPos;
    float Offset = 0.0f;
    // Must be set while the follower is active; without it the follower
    // stays where it is.
    std::weak_ptr<Gameplay::Bat> Bat;
    // Authored: share of the gap closed per second.
    float _speed = 5.0f;

    void Update() override;

    // A new target, reached smoothly.
    void SetInterpolateTargetPos(Engine::Vector3 position) { TargetPos = position; }
    // Jumps there and makes it the target.
    void SetImmidiateTargetPos(Engine::Vector3 position);
    // Parents `vortex` under the follower, keeping its world pose.
    void AddNewVortex(Engine::Transform* vortex);
    // The vortex objects it carries.
    int Count() const;

private:
    bool m_reportedNoBat = false;
};

}  // namespace Vitrel::Gameplay
