// What the players hold: the bat's control, launch, air, shield, power
// drain and storms, the co-op shuffle, and the balls' own ways.
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBallReturnOnRetrieval.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatBallLaunch.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatControl.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatPowerConsumption.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShield.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShuffle.h"
#include "gameplay/entities/behaviours/EntityBehaviourDoubleBall.h"
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourUnstoppable.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexGust.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehaviourArguments.h"
#include "gameplay/levels/EntityBehavioursFactory.h"
#include "shell/audio/AudioEffectsController.h"

namespace Vitrel::Gameplay::Levels {

using namespace Vitrel::Gameplay::Behaviours;
using Construct::Argument;
using Construct::EntityAs;
using T = EntityBehaviourType;

// Registers the building functions for the bat's and the balls' own behaviours. Most bat functions
// narrow the entity to a Bat, take the input from that bat, and pass both on with the services, so
// each bat is driven by its own input. EntitiesFactory decides who gets what: bonus level bats
// skip the launch, gust, shield, storm and power drain, and the shuffle is for co-op. Ball
// functions take a Ball or the plain entity. Only ShardStorm needs a value from its caller.
void EntityBehavioursFactory::AddPlayerConstructions() {
    const Services& s = m_services;

    // The next ball leaves half a second after the launch is asked for.
    SetConstruction(T::BatBallLaunch, [this, &s](const auto& e, const auto&) {
        auto bat = EntityAs<Bat>(e, T::BatBallLaunch, "a bat");
        // Checked here because the mode is read from the controller a few lines below, and a null
        // one would crash. Other functions in this method only pass the pointer along.
        if (!s.levelController) throw Base::InvalidOperationException("A ball launch needs the level's controller");
        LevelEntitiesController& level = Entities();
        // The game mode and the bat's input are read once, as the behaviour is built, so the bat
        // needs its input before this type is asked for.
        return Behaviours{std::make_shared<EntityBehaviourBatBallLaunch>(
            s.levelController->GameMode(), bat, bat->GameplayInput(), &level.BallsController(), s.levelController,
            s.updateProvider, s.entitiesFactory, 0.5f, s.scoreController, s.worldProgressController,
            s.livesController, &level.BatsController(), s.rumbleController)};
    });
    SetConstruction(T::VortexGust, [this, &s](const auto& e, const auto&) {
        auto bat = EntityAs<Bat>(e, T::VortexGust, "a bat");
        return Behaviours{std::make_shared<EntityBehaviourVortexGust>(
            bat, bat->GameplayInput(), s.updateProvider, Entities().ControllersAsReadonly(), s.levelController,
            s.worldProgressController, s.achievementsController)};
    });
    SetConstruction(T::Unstoppable, [](const auto& e, const auto&) {
        // Heavy balls ask for this last, after the collision rules, the shockwave and the return.
        // No kind check is made.
        return Behaviours{std::make_shared<EntityBehaviourUnstoppable>(e)};
    });
    SetConstruction(T::DoubleBall, [](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourDoubleBall>(e)};
    });
    // args[0]: the power the storm spends, as it was asked for.
    SetConstruction(T::ShardStorm, [&s](const auto& e, const std::vector<std::any>& args) {
        auto bat = EntityAs<Bat>(e, T::ShardStorm, "a bat");
        // Must be stored as a float: std::any(2.0f) is read as 2, but std::any(2.0) holds a double
        // and throws.
        const float power = Argument<float>(args, 0, T::ShardStorm, "the power, a float");
        return Behaviours{std::make_shared<EntityBehaviourShardStorm>(
            s.updateProvider, s.timeController, s.entitiesFactory, s.worldProgressController, bat,
            s.audioEffectsController, s.rumbleController, power, s.scoreController)};
    });
    SetConstruction(T::BatShardStorm, [this, &s](const auto& e, const auto&) {
        auto bat = EntityAs<Bat>(e, T::BatShardStorm, "a bat");
        // The behaviour is handed this factory itself, as a raw pointer that does not keep it
        // alive. The type differs from ShardStorm above: this one takes no arguments and is a
        // bat's first behaviour.
        return Behaviours{std::make_shared<EntityBehaviourBatShardStorm>(this, bat, bat->GameplayInput(),
                                                                         s.powerController, s.worldProgressController)};
    });
    SetConstruction(T::BatPowerConsumption, [&s](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourBatPowerConsumption>(
            EntityAs<Bat>(e, T::BatPowerConsumption, "a bat"), s.updateProvider, s.powerController,
            s.levelController)};
    });
    SetConstruction(T::BatShield, [&s](const auto& e, const auto&) {
        auto bat = EntityAs<Bat>(e, T::BatShield, "a bat");
        return Behaviours{std::make_shared<EntityBehaviourBatShield>(bat, bat->GameplayInput(), s.powerController,
                                                                     s.levelController, s.worldProgressController)};
    });
    SetConstruction(T::EntityBehaviourBatControl, [&s](const auto& e, const auto&) {
        auto bat = EntityAs<Bat>(e, T::EntityBehaviourBatControl, "a bat");
        // Requested for every bat, bonus levels included, as it is listed outside the bonus level
        // check.
        return Behaviours{std::make_shared<EntityBehaviourBatControl>(bat, bat->GameplayInput(), s.updateProvider)};
    });
    SetConstruction(T::BallReturnOnRetrieval, [&s](const auto& e, const auto&) {
        // Narrowed to a Ball, so asking for it on a shard throws, even though shards share the
        // ball-brick rule. Bonus balls do not ask for it.
        return Behaviours{std::make_shared<EntityBehaviourBallReturnOnRetrieval>(
            EntityAs<Ball>(e, T::BallReturnOnRetrieval, "a ball"), s.livesController)};
    });
    SetConstruction(T::BatShuffle, [this](const auto& e, const auto&) {
        // Receives the controller of all the level's bats besides its own bat. The game mode is
        // tested by the caller, not here.
        return Behaviours{std::make_shared<EntityBehaviourBatShuffle>(EntityAs<Bat>(e, T::BatShuffle, "a bat"),
                                                                      &Entities().BatsController())};
    });
}

}  // namespace Vitrel::Gameplay::Levels
