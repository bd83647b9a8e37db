#pragma once
// A fragment's power spark flying to the power bar: once parented under the
// camera it covers the distance to its target in one second.
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"

namespace Vitrel::Gameplay {

class FragmentPower : public Engine::Cloneable<FragmentPower> {
public:
    // `targetX`, `targetY` in the camera's frame; the x target is mirrored
    // (the bar's x is authored for a camera that faces back at play).
    void Init(Engine::Transform* camera, float targetX, float targetY);
    void Update() override;

    Engine::Vector2 DifferenceLeft() const { return _differenceLeft; }

private:
    Engine::Vector2 _differenceLeft{0, 0};
    Engine::Vector2 _velocity{0, 0};
    bool _isInited = false;
};

}  // namespace Vitrel::Gameplay
