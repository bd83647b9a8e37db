#pragma once
// What the mothership's behaviours share: its parts by brick type (the hull
// that moves, the face to destroy, the four levers that open the hull, the
// two cannons, the laser), the part sets the fight walks, and the animator
// layer its states play on.
#include <memory>
#include <vector>

#include "gameplay/data/EntityTypes.h"

namespace Vitrel::Audio {
class IAudioController;
}
namespace Vitrel::Gameplay {
class Brick;
class BricksController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours::XenonMothership {

constexpr BrickType Hull = BrickType::Node_XenonMother_001;
constexpr BrickType Face = BrickType::Node_XenonMother_002;
constexpr BrickType Cannon = BrickType::Node_XenonMother_007;
constexpr BrickType Laser = BrickType::Node_XenonMother_008;

// The fight's states ("Damaged", "On", "Fire", "Expire", "Death",
// "Explode") play on this layer, above the bricks' spawn states.
constexpr int StatesLayer = 1;

// The levers, in spawn order.
std::vector<std::shared_ptr<Brick>> Levers(const BricksController& bricks);
// Every part but the laser, in spawn order: what the death takes.
std::vector<std::shared_ptr<Brick>> Parts(const BricksController& bricks);
// The cannons the fight plays with: the first two, in spawn order.
std::vector<std::shared_ptr<Brick>> Cannons(const BricksController& bricks);
// The face and the hull; null, and logged as missing, without one.
std::shared_ptr<Brick> FindFace(const BricksController& bricks);
std::shared_ptr<Brick> FindHull(const BricksController& bricks);

// The part's own audio controller (looped and stopped sounds go through
// it); null without one.
Audio::IAudioController* AudioOf(const Brick& part);

}  // namespace Vitrel::Gameplay::Behaviours::XenonMothership
