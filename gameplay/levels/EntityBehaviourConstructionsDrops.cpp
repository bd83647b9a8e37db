// What a brick leaves and how it goes: fragments, power-ups and effects on
// destruction, the overkill count, joint motors, the endless drift and the
// slow-motion blow-up that replaces everything else.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourAchievementOverkill.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourChancedCreatePowerupOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourCreateFragmentsOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourCreatePowerupOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourEndlessMovementLeft.h"
#include "gameplay/entities/behaviours/EntityBehaviourSpawnEffectOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourUseJointMotor.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehaviourArguments.h"
#include "gameplay/levels/EntityBehavioursFactory.h"
#include "shell/audio/AudioEffectsController.h"
#include "shell/visuals/LinearSeeker.h"

namespace Vitrel::Gameplay::Levels {

using namespace Vitrel::Gameplay::Behaviours;
using Construct::Argument;
using Construct::EntityAs;
using T = EntityBehaviourType;

// Registers the building functions for what happens as a brick is destroyed or moved, plus the
// effect a shard leaves. Requests come mainly from a brick's first behaviours, where the game mode
// chooses between some of them: endless and time attack bricks get the drift, the others the
// chance of a power-up. Two functions read args[0] and refuse a missing or differently typed
// value, so caller and function must agree on the exact type. The drift also refuses a level
// controller of the wrong kind.
void EntityBehavioursFactory::AddDropConstructions() {
    const Services& s = m_services;

    // args[0]: how many fragments the brick breaks into.
    SetConstruction(T::SpawnFragmentsOnDestroy, [&s](const auto& e, const std::vector<std::any>& args) {
        auto brick = EntityAs<Brick>(e, T::SpawnFragmentsOnDestroy, "a brick");
        // The match is exact, with no number conversion, which is why the caller casts its count
        // to int. A list holding std::any(6) gives 6; std::any(6u) throws "argument 0 is not", and
        // an empty list throws "needs argument 0".
        const int amount = Argument<int>(args, 0, T::SpawnFragmentsOnDestroy, "the number of fragments, an int");
        return Behaviours{std::make_shared<EntityBehaviourCreateFragmentsOnDestroy>(
            s.levelController, s.scoreController, s.entitiesFactory, amount, brick, nullptr)};
    });
    SetConstruction(T::ChancedSpawnedPowerupOnDestroy, [this, &s](const auto& e, const auto&) {
        auto brick = EntityAs<Brick>(e, T::ChancedSpawnedPowerupOnDestroy, "a brick");
        // Every brick's behaviour points at the one cooldown held by the services, so they share
        // its state. The raw pointer does not own it, so the services must outlive these
        // behaviours.
        return Behaviours{std::make_shared<EntityBehaviourChancedCreatePowerupOnDestroy>(
            s.livesController, &Entities().PowerupsController(), s.powerupCooldown.get(), s.entitiesFactory, brick)};
    });
    // args[0]: the effect's template object.
    SetConstruction(T::SpawnEffectAfterDestroy, [](const auto& e, const std::vector<std::any>& args) {
        // Shards outside a storm send this. As with the storm's impact, a null GameObject* is
        // accepted and handed on, while an untyped nullptr is refused.
        auto* effect = Argument<Engine::GameObject*>(args, 0, T::SpawnEffectAfterDestroy, "the effect template object");
        return Behaviours{std::make_shared<EntityBehaviourSpawnEffectOnDestroy>(e, effect)};
    });
    // Only an endless-like level moves its bricks.
    SetConstruction(T::EndlessMovement, [&s](const auto& e, const auto&) {
        // The cast gives null for an ordinary level controller and also when there is none, so
        // both end in the exception below. The request is chosen by game mode, but this tests the
        // controller, so a time attack level needs an EndlessLevelController as well.
        auto* endless = dynamic_cast<Gameplay::EndlessLevelController*>(s.levelController);
        if (!endless)
            throw Base::InvalidOperationException("Behaviour type EndlessMovement needs an endless level controller");
        return Behaviours{std::make_shared<EntityBehaviourEndlessMovementLeft>(endless, s.updateProvider, e)};
    });
    SetConstruction(T::UseJointMotor, [&s](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourUseJointMotor>(e, s.levelController, s.updateProvider)};
    });
    SetConstruction(T::SpawnPowerupOnDestroy, [&s](const auto& e, const auto&) {
        // Unlike the chanced version, this takes neither the cooldown nor the lives, and does not
        // narrow the entity.
        return Behaviours{std::make_shared<EntityBehaviourCreatePowerupOnDestroy>(e, s.entitiesFactory)};
    });
    SetConstruction(T::AchievementOverkill, [this, &s](const auto& e, const auto&) {
        // Bricks ask for this only in Classic mode; the function itself does not check the mode,
        // so another caller could add it elsewhere.
        return Behaviours{std::make_shared<EntityBehaviourAchievementOverkill>(
            EntityAs<Brick>(e, T::AchievementOverkill, "a brick"), &Entities().BricksController(),
            s.achievementsController)};
    });
    // Built after the factory has taken every other behaviour off.
    SetConstruction(T::BlowupInSlowmo, [&s](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourBlowUpInSlowmotion>(
            EntityAs<Brick>(e, T::BlowupInSlowmo, "a brick"), s.effectsController, s.timeController,
            s.updateProvider, s.audioEffectsController, Engine::Vector3(0, 0, 0))};
    });
}

}  // namespace Vitrel::Gameplay::Levels
