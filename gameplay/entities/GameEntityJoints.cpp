// The joint lists, the point mover and the layer helper of GameEntity.
#include <cmath>

#include "core/collections/ListUtils.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {

// The two lists hold joints from other bodies to this one and from this one to others. Each is
// swapped into a local first, so the member is already empty while the loop runs and changes to it
// cannot disturb the walk.
void GameEntity::RemoveAllJoints() {
    RigidbodyList from;
    from.swap(m_jointsFrom);
    for (const auto& f : from)
        if (f) RemoveJoint(*f, *this);
    RigidbodyList to;
    to.swap(m_jointsTo);
    for (const auto& t : to)
        if (t) CleanUpJoints(m_gameEntityMono.get(), *t);
}

// Engine joints are touched only if jointTo is listed, and only its first entry is erased. A
// jointFrom that is not a GameEntity yields no component, so it loses just the entry.
void GameEntity::RemoveJoint(IRigidbody& jointFrom, IRigidbody& jointTo) {
    RigidbodyList& list = jointFrom.JointsTo();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() != &jointTo) continue;
        Corvane::Core::ListUtils::FastEraseAt(list, static_cast<int>(i));
        auto* from = dynamic_cast<GameEntity*>(&jointFrom);
        CleanUpJoints(from ? from->gameEntityMono() : nullptr, jointTo);
        return;
    }
}

void GameEntity::CleanUpJoints(GameEntityMono* component, IRigidbody& jointTo) {
    if (!component) return;
    Engine::Rigidbody2D* target = jointTo.Rigidbody2D();
    for (Engine::Joint2D* joint : component->gameObject()->GetComponents<Engine::Joint2D>()) {
        if (joint->connectedBody() != target) continue;
        // Disconnected and disabled before Destroy, so the joint stops linking the bodies whenever
        // its removal takes effect.
        joint->SetConnectedBody(nullptr);
        joint->SetEnabled(false);
        Engine::Object::Destroy(joint);
    }
}

void GameEntity::AccelerateToPoint(Engine::Vector3 force, Engine::Vector3 destinationPoint, float minForce) {
    Engine::Vector3 p = WorldPosition();
    Engine::Vector3 delta = destinationPoint - p;
    float d = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // Past the destination, only a positive component is turned round; a negative one keeps its
    // sign.
    float fx = force.x > 0.0f && p.x > destinationPoint.x ? -force.x : force.x;
    float fy = force.y > 0.0f && p.y > destinationPoint.y ? -force.y : force.y;
    float ax = fx * d;
    float ay = fy * d;
    float az = force.z * d;
    float m = std::sqrt(ax * ax + ay * ay + az * az);
    // From below and left of the point, force (3, 4, 0) at distance 0.1 gives (0.3, 0.4), length
    // 0.5; a minForce of 2 scales it to (1.2, 1.6). A length near zero has no direction to scale,
    // so it becomes zero.
    if (m < minForce) {
        if (m > 0.00001f) {
            ax = ax / m * minForce;
            ay = ay / m * minForce;
        } else {
            ax = ay = 0.0f;
        }
    }
    if (Engine::Rigidbody2D* body = Rigidbody2D()) body->AddForce(Engine::Vector2(ax, ay));
}

void GameEntity::SetLayerRecursively(int newLayer, Engine::GameObject* sceneObject) {
    if (!sceneObject) {
        Engine::Debug::LogError("Obj == null");
        return;
    }
    sceneObject->VisitTree([newLayer](Engine::GameObject* go) { go->SetLayer(newLayer); });
}

}  // namespace Vitrel::Gameplay
