/*
 * Picks the mothership's parts out of the level's bricks by brick type, for the behaviours that
 * run the fight. Nothing is cached: each call asks the bricks controller again, so the result
 * reflects the bricks it holds at that moment.
 */
#include "gameplay/bosses/XenonMothership.h"

#include "gameplay/bosses/BossPartners.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/GameEntityMono.h"

namespace Vitrel::Gameplay::Behaviours::XenonMothership {

std::vector<std::shared_ptr<Brick>> Levers(const BricksController& bricks) {
    return bricks.GetBricksOfTypes({BrickType::Node_XenonMother_003, BrickType::Node_XenonMother_004,
                                    BrickType::Node_XenonMother_005, BrickType::Node_XenonMother_006});
}

// Lists the types one by one, so a new part has to be added here as well or the death will leave
// it out.
std::vector<std::shared_ptr<Brick>> Parts(const BricksController& bricks) {
    return bricks.GetBricksOfTypes({Hull, Face, BrickType::Node_XenonMother_003, BrickType::Node_XenonMother_004,
                                    BrickType::Node_XenonMother_005, BrickType::Node_XenonMother_006, Cannon});
}

std::vector<std::shared_ptr<Brick>> Cannons(const BricksController& bricks) {
    std::vector<std::shared_ptr<Brick>> cannons = bricks.GetBricksOfTypes({Cannon});
    // Three cannons are cut to the first two, while one or none comes back as it is, so callers
    // can't count on two.
    if (cannons.size() > 2) cannons.resize(2);
    return cannons;
}

std::shared_ptr<Brick> FindFace(const BricksController& bricks) { return Bosses::FindBrickOfType(bricks, Face); }

std::shared_ptr<Brick> FindHull(const BricksController& bricks) { return Bosses::FindBrickOfType(bricks, Hull); }

Audio::IAudioController* AudioOf(const Brick& part) {
    // A brick may have no mono, so it is tested before its controller is asked for.
    GameEntityMono* mono = part.gameEntityMono();
    return mono ? mono->AudioController() : nullptr;
}

}  // namespace Vitrel::Gameplay::Behaviours::XenonMothership
