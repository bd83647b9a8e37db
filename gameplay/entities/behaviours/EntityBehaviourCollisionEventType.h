#pragma once
#include <cstdint>

namespace Vitrel::Gameplay {

// Which entity event a collision behaviour listens to.
enum class EntityBehaviourCollisionEventType : int32_t {
    Enter = 0,  // Collided: a contact began
    Stay = 1,   // CollisionStay: a contact continues
};

}  // namespace Vitrel::Gameplay
