#pragma once
// What the enemy bat fights share: which hitters count as the player's, the
// animator checks and plays by state name on layer 0, and sounds played
// through an entity's own audio controller.
#include <string_view>

#include "shell/audio/AudioEventId.h"

namespace Vitrel::Gameplay {
class GameEntity;
}

namespace Vitrel::Gameplay::Bosses {

// A player's ball (any ball but a bad one), or exactly a shard or a shard
// storm part: what may hurt the bad bats.
bool IsPlayersHitter(const GameEntity& entity);

// The entity's animator is in `state` on layer 0 (false without one).
bool InState(const GameEntity& entity, std::string_view state);

// Opens the bat into `state` unless it already shows it: from the mirrored
// point of "AttackEnd" when that is playing (1 - its time's fraction, so
// the bat reopens from as far as it had closed), else from the start.
void PlayOpening(const GameEntity& entity, std::string_view state);

// Once, no loop, pitch 1, through the entity's audio controller (nothing
// without one).
void PlayEventOn(const GameEntity& entity, Audio::AudioEventId id);

// Releases a part kept alive by its fight and destroys it in game.
void DestroyEntityInGame(GameEntity& entity);

}  // namespace Vitrel::Gameplay::Bosses
