#pragma once
// Keeps a body slow: once per frame each velocity component is clamped to
// [-10, 10].
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Engine {
class Rigidbody2D;
}

namespace Vitrel::Gameplay {

class FixingBlocks final : public Engine::Cloneable<FixingBlocks> {
public:
    static constexpr float MIN_VELOCITY = -10.0f;
    static constexpr float MAX_VELOCITY = 10.0f;

    Engine::Ref<Engine::Rigidbody2D> _rigidbody;

    void Update() override;
};

}  // namespace Vitrel::Gameplay
