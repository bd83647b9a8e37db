/*
 * Turns a loose plug that touches a socket into a newly built plugged one and, if no plug was in
 * before, brings the body back to its shielded attack. A collision of the loose brick sets it off:
 * OnCollided checks the contact, PlugInto builds the replacement, bolts it to the socket and adds
 * one to the plug count kept on the body, and RaiseShield runs when that count was zero. The loose
 * brick is destroyed last, because the earlier steps still work through it.
 */
#include "gameplay/bosses/EntityBehaviourElectricAvenuePlugIn.h"

#include "engine/animation/Animator.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/ElectricAvenueRig.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenue.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueFireBeam.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueVonerable.h"
#include "gameplay/bosses/EntityBehaviourFollowPlayer.h"
#include "gameplay/bosses/EntityBehaviourLookAtPlayer.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"

namespace Vitrel::Gameplay::Behaviours {

const int EntityBehaviourElectricAvenuePlugIn::s_shieldUpAnim = Engine::Animator::StringToHash("ShieldUp");

namespace {

constexpr int kShieldLayer = 1;

// The attack of the body's health band once the shield is back up: above
// three quarters it follows and fires every 8 s, above a third it swings up
// and down and aims its beam, below it follows and fires every 5 s.
std::vector<EntityBehaviourType> BandTypes(float hp, float initialHp) {
    using T = EntityBehaviourType;
    // With 400 initial hp the limits are 300 and about 133: 301 falls in the first band, exactly
    // 300 already in the second, and 100 in the third. The order matters, since the second test
    // would also match the hp of the first band.
    if (hp > initialHp * 3.0f * 0.25f) return {T::ElectricAvenueFollowPlayer, T::ElectricAvenueMoveState3, T::ElectricAvenueFireBeam};
    if (hp > initialHp / 3.0f)
        return {T::ElectricAvenueFireBeamManual, T::ElectricAvenueLookAtPlayer, T::ElectricAvenueMoveState1};
    return {T::ElectricAvenueFollowPlayer, T::ElectricAvenueMoveState3, T::ElectricAvenueFireBeam3};
}

}  // namespace

EntityBehaviourElectricAvenuePlugIn::EntityBehaviourElectricAvenuePlugIn(
    std::shared_ptr<Brick> brick, Levels::EntitiesFactory* entitiesFactory, BricksController* bricksController,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviour(brick),
      _brick(*brick),
      _entitiesFactory(entitiesFactory),
      _bricksController(bricksController),
      _behavioursFactory(std::move(behavioursFactory)) {
    _brick.Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenuePlugIn::OnCollided));
}

void EntityBehaviourElectricAvenuePlugIn::OnCollided(const CollisionInfo& collision) {
    // A brick on its way out has been used already; another contact must not plug in and count a
    // second time.
    if (_brick.IsDestroying()) return;
    // An empty Right or a body that is no brick casts to null, so both end here together with
    // bricks of other types.
    auto* socket = dynamic_cast<Brick*>(collision.Right.get());
    if (!socket || socket->Type() != BrickType::Node_ElectricAvenue_004) return;
    // The loose plug dies at the end; what is needed is held here.
    const std::shared_ptr<GameEntity> keep = GameEntityPtr();
    const std::shared_ptr<GameEntity> keepSocket = socket->shared_from_this();
    PlugInto(*socket);
}

void EntityBehaviourElectricAvenuePlugIn::PlugInto(Brick& socket) {
    // The behaviours of the loose state come off first, so none of them moves or fires the brick
    // while it is being replaced.
    _brick.RemoveBehaviour<EntityBehaviourSnakeMove>();
    _brick.RemoveBehaviour<EntityBehaviourElectricAvenueFireBeam>();
    _brick.RemoveBehaviour<EntityBehaviourFollowPlayer>();
    _brick.RemoveBehaviour<EntityBehaviourLookAtPlayer>();

    const Engine::Vector3 s = socket.WorldPosition();
    // With a depth of 8, a socket at y = 100 seats the plug at y = 92. The hinge's connected
    // anchor below must use the same depth, or the joint would pull the plug off its seat.
    const Engine::Vector3 seat(s.x, s.y - SocketDepth, s.z);
    std::shared_ptr<Brick> plug =
        _entitiesFactory ? ElectricAvenueRig::ReplacePlug(*_entitiesFactory, _brick, BrickType::Node_ElectricAvenue_002,
                                                          seat, Engine::Quaternion::identity())
                         : nullptr;
    if (plug) {
        if (Engine::Rigidbody2D* body = plug->Rigidbody2D()) {
            Engine::GameObject* object = body->gameObject();
            auto* hinge = object->GetComponent<Engine::HingeJoint2D>();
            if (!hinge) hinge = object->AddComponent<Engine::HingeJoint2D>();
            // The connected anchor is given by hand below, so the joint must not work out its own.
            hinge->SetAutoConfigureConnectedAnchor(false);
            hinge->SetConnectedBody(socket.Rigidbody2D());
            // Equal limits leave no angle to swing through, which makes the hinge a rigid mount.
            hinge->SetLimits({0.0f, 0.0f});
            hinge->SetUseLimits(true);
            hinge->SetAnchor({0.0f, 0.0f});
            hinge->SetConnectedAnchor({0.0f, -SocketDepth});
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
        plug->SetVulnerability(0.0f);
    }

    // The count before the change decides: going from 0 to 1 raises the shield, going from 1 to 2
    // or higher only counts.
    if (std::shared_ptr<Brick> body = _bricksController ? ElectricAvenueRig::FindBody(*_bricksController) : nullptr) {
        if (auto counter = body->GetBehaviour<EntityBehaviourElectricAvenue>()) {
            const int was = counter->PlugsIn();
            counter->SetPlugsIn(was + 1);
            if (was == 0) RaiseShield(*body);
        }
    }
    _brick.Destroy(true);
}

// Closes the open window before the attack starts: the vulnerable behaviour goes, and with it the
// marker and the hold on the body's height, and then the band's behaviours are added. Health is
// read once here, so the band stays as chosen even if hp changes later. Without a factory the
// shield still goes up, but no attack is added.
void EntityBehaviourElectricAvenuePlugIn::RaiseShield(Brick& body) {
    _brick.PlaySoundEvent(Audio::AudioEventId::BossesElectricAvenueShieldPowerUp);
    body.SetVulnerability(0.0f);
    body.RemoveBehaviour<EntityBehaviourElectricAvenueVonerable>();
    if (Engine::Animator* animator = body.AnimatorRef())
        AnimatorExtensions::PlayVitrelAnim(*animator, s_shieldUpAnim, kShieldLayer, 0.0f);
    if (!_behavioursFactory) return;
    const std::shared_ptr<GameEntity> entity = body.shared_from_this();
    for (EntityBehaviourType type : BandTypes(body.CurrentHp(), body.InitialHp()))
        _behavioursFactory->AddBehaviour(entity, type, {});
}

void EntityBehaviourElectricAvenuePlugIn::Destroy() {
    _brick.Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenuePlugIn::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
