#pragma once
// The result of a ray cast: converts to true when something was hit.
#include "engine/runtime/Vector2.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;  // game units from the ray's origin
    float fraction = 0.0f;  // of the cast distance
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the hit collider's attached body, if any
    Transform* transform = nullptr;    // of the body's object, else the collider's

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
