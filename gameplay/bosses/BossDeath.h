#pragma once
// The steps every boss death shares. The health brick's pre-destroy handler
// acts only for a destruction in game (a level clean-up starts no death);
// the death behaviour then keeps the boss alive by making it indestructible,
// celebrates with the balls, cancels player one's shard storm, plays the
// death event and clears the other bricks over the fight's time. When the
// slow-motion blow-up ends, the boss parts are released and destroyed in
// game, and the level ends through its all-bricks goal.
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "shell/audio/AudioEventId.h"

namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
class BallsController;
class BatsController;
class Brick;
class BricksController;
class GameEntity;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Behaviours {
class EntityBehaviourBlowUpInSlowmotion;
}

namespace Vitrel::Gameplay::Bosses {

// What a death sequence reaches in the level; any may be null (its step is
// then skipped).
struct DeathServices {
    BallsController* balls = nullptr;
    BricksController* bricks = nullptr;
    BatsController* bats = nullptr;
};

// Whether a pre-destroy call starts the death: only a destruction in game,
// and only while no death runs.
inline bool StartsDeath(bool isIngame, bool deathRunning) { return isIngame && !deathRunning; }

// The first step of the death: `boss` survives the destruction in progress
// (IsIndestructible), the balls show the level-complete state, player one's
// shard storm is cancelled, `deathEvent` plays on the boss and the remaining
// bricks are cleared over `clearingSeconds`.
void BeginDeath(Brick& boss, const DeathServices& services, Audio::AudioEventId deathEvent, float clearingSeconds);

// Plays an animation state by name on an entity's animator (nothing without
// one), from the state's start.
void PlayState(const GameEntity& entity, std::string_view state, int layer);

// The last step: the part may go now and is destroyed in game.
void DestroyBossPart(Brick& part);

// When `blowUp`'s slow motion ends, each part still alive is destroyed with
// DestroyBossPart. The handler holds the parts weakly and not the
// behaviour that subscribed it, so it runs after that behaviour is gone.
// Returns the handler, for a caller that must take it off again.
Base::Event<>::Handler DestroyWhenSlowmoEnds(Behaviours::EntityBehaviourBlowUpInSlowmotion& blowUp,
                           std::vector<std::weak_ptr<Brick>> parts);

// The slow-motion blow-up added to `part`, which is destroyed with
// DestroyBossPart when it ends; without a factory, or when the blow-up is
// not made, the part goes at once. The blow-up first takes every behaviour
// off the part: a caller that is one of them holds itself meanwhile.
void BlowUpThenDestroy(const std::shared_ptr<Brick>& part, EntityBehavioursFactory* factory);

}  // namespace Vitrel::Gameplay::Bosses
