#pragma once
// What the Freeze and Steam parts do to their own bodies: the face and the
// boiler stand upright, and the shield and the weight are not knocked about
// by the player's balls, shards and storms.
namespace Vitrel::Gameplay {
class Brick;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Bosses {

// Rotation 0, rotation frozen.
void StandUpright(Brick& part);
// Stops the part dead when `info`'s other side is a ball, a shard or a storm.
void StopWhenHitByPlayer(Brick& part, const CollisionInfo& info);

}  // namespace Vitrel::Gameplay::Bosses
