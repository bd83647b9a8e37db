#pragma once
// What the fights' constructions read from the level's behaviour factory:
// its entity controllers, the factory as a shared owner (movers and timers
// keep it to request their next type) and the services a death uses.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay {
class LevelEntitiesController;
}
namespace Vitrel::Gameplay::Behaviours {
class EntityBehaviourSnakeMove;
}

namespace Vitrel::Gameplay::Bosses {

// The level's entity controllers; throws Base::InvalidOperationException
// for a factory built without them.
LevelEntitiesController& EntitiesOf(const Levels::EntityBehavioursFactory& factory);

// The factory as its level holds it. A factory no level holds (one built
// alone) is handed out without an owner: it must outlive what it builds.
std::shared_ptr<Gameplay::EntityBehavioursFactory> SharedFactory(Levels::EntityBehavioursFactory& factory);

// A fight's mover on `entity`: pulled toward `target` with `force` (never
// less than `minForce`), asking the factory for `next` on arrival.
std::shared_ptr<Behaviours::EntityBehaviourSnakeMove> MakeMover(Levels::EntityBehavioursFactory& factory,
                                                                const std::shared_ptr<GameEntity>& entity,
                                                                Engine::Vector3 target, Engine::Vector3 force,
                                                                float minForce, EntityBehaviourType next);

// The level's balls, bricks and bats, or none without entity controllers.
DeathServices DeathServicesOf(const Levels::EntityBehavioursFactory& factory);

}  // namespace Vitrel::Gameplay::Bosses
