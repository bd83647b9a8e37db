/*
 * Swaps one plug brick for another while the cable stays attached, and finds the boss body the
 * plugs belong to. ReplacePlug creates and places the new brick, then calls RehangCable, which
 * moves the physics hinge and the joint lists on both sides. The old plug must still have its body
 * and joint list at that point, because the hinge is recognised by the body it connects to.
 * Removing the old plug is left to the caller.
 */
#include "gameplay/bosses/ElectricAvenueRig.h"

#include "base/Format.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenue.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/levels/EntitiesFactory.h"

namespace Vitrel::Gameplay::Behaviours::ElectricAvenueRig {

// The number is used as given: 3 makes "plug3" here and "socket3" below, and the equal number is
// what pairs them.
std::string PlugName(int number) { return Base::Format("plug{0}", number); }
std::string SocketName(int number) { return Base::Format("socket{0}", number); }

namespace {

// The cable's hinge that holds `plug`; a cable segment in the middle of a
// chain also carries the hinge to its neighbour. The first hinge when none
// is connected to the plug.
Engine::HingeJoint2D* HingeHolding(GameEntity& cable, const GameEntity& plug) {
    Engine::Rigidbody2D* cableBody = cable.Rigidbody2D();
    if (!cableBody) return nullptr;
    const auto hinges = cableBody->gameObject()->GetComponents<Engine::HingeJoint2D>();
    // The check for a connected body comes first because a plug without a body would otherwise
    // match a hinge connected to nothing, both sides being null.
    for (Engine::HingeJoint2D* hinge : hinges)
        if (hinge->connectedBody() && hinge->connectedBody() == plug.Rigidbody2D()) return hinge;
    return hinges.empty() ? nullptr : hinges.front();
}

}  // namespace

std::shared_ptr<Brick> FindBody(const BricksController& bricks) {
    for (const auto& entity : bricks.SpawnedReadonly())
        if (entity->ContainsBehaviour<EntityBehaviourElectricAvenue>()) return std::dynamic_pointer_cast<Brick>(entity);
    Bosses::LogCantFind("the Electric Avenue body");
    return nullptr;
}

std::shared_ptr<Brick> ReplacePlug(Levels::EntitiesFactory& entitiesFactory, GameEntity& oldPlug, BrickType type,
                                   Engine::Vector3 position, Engine::Quaternion rotation) {
    // A plug that is not a brick has no level data to take a name from, so the new one is then
    // created with an empty name.
    auto* old = dynamic_cast<Brick*>(&oldPlug);
    const std::string name = old ? old->LevelBrickData().Name : std::string();
    const LevelBrickData data(position, Engine::Vector3(), Engine::Vector3(1.0f, 1.0f, 1.0f), type, -1, 0.0f, name,
                              true);
    std::shared_ptr<Brick> plug = entitiesFactory.CreateEntity<Brick>(data);
    // When creation fails the cable has not been touched and still hangs on the old plug.
    if (!plug) return nullptr;
    if (Engine::Transform* transform = plug->TransformRef()) {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
    }
    RehangCable(oldPlug, *plug);
    return plug;
}

// Only the first cable counts. The old plug's own list keeps its entry; what changes is the hinge,
// the new plug's list and the cable's list.
void RehangCable(GameEntity& from, GameEntity& to) {
    if (from.JointsFrom().empty()) return;
    const std::shared_ptr<IRigidbody> cable = from.JointsFrom().front();
    if (!cable) return;
    if (auto* cableEntity = dynamic_cast<GameEntity*>(cable.get())) {
        // Without a matching or fallback hinge the physics stay as they are, but the joint lists
        // below are still updated.
        if (Engine::HingeJoint2D* hinge = HingeHolding(*cableEntity, from)) hinge->SetConnectedBody(to.Rigidbody2D());
    }
    to.JointsFrom().push_back(cable);
    // The cable's first target is replaced, or added when the list is empty; further targets stay.
    // Code that walks from the cable to its plug then reaches the new one.
    auto& cableTo = cable->JointsTo();
    const std::shared_ptr<GameEntity> target = to.shared_from_this();
    if (cableTo.empty()) cableTo.push_back(target);
    else cableTo.front() = target;
}

}  // namespace Vitrel::Gameplay::Behaviours::ElectricAvenueRig
