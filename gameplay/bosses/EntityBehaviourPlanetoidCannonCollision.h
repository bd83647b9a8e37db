#pragma once
// A ball's hit on a mothership cannon. It counts only from a ball or a
// shard storm, on an armed cannon, while the face is closed: the cannon is
// knocked out, and once both are out the hull opens, the face blows its gust
// and is open to hits, the ship heads for its post and then follows the bat,
// and by the phase of the fight the face fires its laser and the cannons
// come back a second later. Anything else only clinks on the glass.
#include <memory>
#include <vector>

#include "base/Task.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class EntityBehavioursFactory;
class MovableCameras;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourXenonCannonController;

class EntityBehaviourPlanetoidCannonCollision final : public EntityBehaviour {
public:
    static constexpr float HitShake = 60.0f;
    static constexpr int ReenableMilliseconds = 1000;

    EntityBehaviourPlanetoidCannonCollision(std::shared_ptr<Brick> cannon, const BricksController* bricksController,
                                            std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                            MovableCameras* movableCameras);

    // What a knock-out of both cannons brings by the stored phase.
    static bool LaserInPhase(int phase) { return phase >= 4; }
    static bool CannonsBackInPhase(int phase) { return phase == 2 || phase == 3 || phase >= 7; }

    // Arms the controllers 1 s of game time from now; the ones destroyed by
    // then are passed over.
    static Base::Task<void> SetCannonsEnabled(std::vector<std::weak_ptr<EntityBehaviourXenonCannonController>> controllers);

    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);
    // Both cannons are out: the face opens.
    void OpenFace(Brick& face, const std::vector<std::shared_ptr<Brick>>& cannons);
    void SetAlienBeam(Brick& face);

    std::shared_ptr<Brick> _cannon;
    const BricksController* _bricksController;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    MovableCameras* _movableCameras;
};

}  // namespace Vitrel::Gameplay::Behaviours
