#pragma once
// What Electric Avenue's plugs share: finding the body they power, and
// swapping a plug for a plug of another kind (plugged in, loose) while its
// cable keeps holding it.
#include <memory>
#include <string>

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/data/EntityTypes.h"

namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class GameEntity;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours::ElectricAvenueRig {

// Plugs and sockets pair by these names, numbered from 1.
std::string PlugName(int number);
std::string SocketName(int number);

// The first spawned brick that carries the plug counter; null, and logged
// as missing, when there is none.
std::shared_ptr<Brick> FindBody(const BricksController& bricks);

// A new brick of `type` under the old plug's name, placed exactly at
// `position` and `rotation`, with the old plug's cable moved onto it.
std::shared_ptr<Brick> ReplacePlug(Levels::EntitiesFactory& entitiesFactory, GameEntity& oldPlug, BrickType type,
                                   Engine::Vector3 position, Engine::Quaternion rotation);

// The cable holding `from` (its first JointsFrom entry) now holds `to`: its
// hinge connects to `to`'s body and the joint lists follow. Nothing without
// a cable.
void RehangCable(GameEntity& from, GameEntity& to);

}  // namespace Vitrel::Gameplay::Behaviours::ElectricAvenueRig
