/*
 * Runs the time in which the boss can be hurt: it starts on construction, with a sound and a
 * marker, and lasts until Destroy. Each physics step holds the body's height, moves the marker
 * along and counts down a timer, which sends the plugs home once when it runs out. Collisions are
 * handled apart from the timer and create fragments according to what hit the body. The behaviour
 * does not end itself when the plugs set off; it goes on until it is removed.
 */
#include "gameplay/bosses/EntityBehaviourElectricAvenueVonerable.h"

#include <typeinfo>

#include "core/pool/ObjectPoolManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/ElectricAvenueRig.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

constexpr int kPlugCount = 4;

// Returns the first brick with this exact level name, or null; entities that are no bricks are
// passed over.
std::shared_ptr<GameEntity> FirstNamed(const std::vector<std::shared_ptr<GameEntity>>& bricks, const std::string& name) {
    for (const auto& entity : bricks)
        if (auto* brick = dynamic_cast<Brick*>(entity.get()); brick && brick->LevelBrickData().Name == name) return entity;
    return nullptr;
}

}  // namespace

EntityBehaviourElectricAvenueVonerable::EntityBehaviourElectricAvenueVonerable(
    std::shared_ptr<Brick> brick, Levels::EntitiesFactory* entitiesFactory, EffectsController* effectsController,
    Mirel::Common::IUpdateProvider* updateProvider, BricksController* bricksController,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviour(brick),
      _brick(*brick),
      _entitiesFactory(entitiesFactory),
      _effectsController(effectsController),
      _updateProvider(updateProvider),
      _bricksController(bricksController),
      _behavioursFactory(std::move(behavioursFactory)) {
    _brick.Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenueVonerable::OnCollided));
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourElectricAvenueVonerable::OnFixedUpdate));
    if (_effectsController) _targetFx = _effectsController->SpawnTarget(_brick.WorldPosition(), _brick.FacingDirection());
    _brick.PlaySoundEvent(Audio::AudioEventId::BossesElectricAvenueShieldPowerDown);
}

void EntityBehaviourElectricAvenueVonerable::OnFixedUpdate() {
    // Only the vertical speed is cleared, so sideways movement goes on. It is done on every step
    // because gravity or a hit could bring the speed back.
    if (Engine::Rigidbody2D* body = _brick.Rigidbody2D()) body->SetVelocity({body->velocity().x, 0.0f});
    if (Engine::GameObject* fx = _targetFx.get()) fx->transform()->SetPosition(_brick.WorldPosition());
    // The marker and the height are still looked after once the plugs are on their way; only the
    // countdown is over. With a step of 0.02 s the 6 seconds take about 300 steps.
    if (_plugInHappened) return;
    _plugInTimer -= Engine::Time::fixedDeltaTime();
    if (_plugInTimer > 0.0f) return;
    // Set before the call, so the plugs are sent once only.
    _plugInHappened = true;
    PlugBackIn();
}

void EntityBehaviourElectricAvenueVonerable::PlugBackIn() {
    Engine::Debug::Log("PLUG IN 1");
    if (!_bricksController || !_behavioursFactory) return;
    // A list of its own, so behaviours added in the loop cannot disturb the search.
    const std::vector<std::shared_ptr<GameEntity>> bricks = _bricksController->SpawnedReadonly();
    for (int i = 1; i <= kPlugCount; ++i) {
        const std::shared_ptr<GameEntity> plug = FirstNamed(bricks, ElectricAvenueRig::PlugName(i));
        const std::shared_ptr<GameEntity> socket = FirstNamed(bricks, ElectricAvenueRig::SocketName(i));
        // Plug and socket are paired by number, and a number with either one missing is skipped
        // without holding up the others.
        if (!plug || !socket) continue;
        _behavioursFactory->AddBehaviour(plug, EntityBehaviourType::ElectricAvenuePlugBackIn, {socket->WorldPosition()});
        Engine::Debug::Log("PLUG IN 1-" + std::to_string(i));
    }
}

void EntityBehaviourElectricAvenueVonerable::OnCollided(const CollisionInfo& collision) {
    const IRigidbody* other = collision.Right.get();
    int amount = 0;
    // A ball of any derived class gives 10 fragments, but a storm must be exactly a ShardStorm to
    // give its 1. The null test has to come before typeid, which throws on a null pointer.
    // Anything else leaves the amount at 0 and creates nothing.
    if (dynamic_cast<const Ball*>(other)) amount = kBallFragments;
    else if (other && typeid(*other) == typeid(ShardStorm)) amount = kStormFragments;
    if (amount == 0 || !_entitiesFactory) return;
    const LevelFragmentData fragments(amount, _brick.WorldPosition(), Engine::Vector3(), Engine::Vector3(1.0f, 1.0f, 1.0f));
    _entitiesFactory->CreateEntity(fragments);
}

void EntityBehaviourElectricAvenueVonerable::Destroy() {
    _brick.Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenueVonerable::OnCollided));
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourElectricAvenueVonerable::OnFixedUpdate));
    // The marker goes back to its pool, and the reference is dropped so that TargetFx no longer
    // hands it out.
    if (Engine::GameObject* fx = _targetFx.get()) {
        if (auto* pool = Corvane::Core::ObjectPoolManager::Instance()) pool->DespawnGeneric(fx, -1);
        _targetFx.reset();
    }
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
