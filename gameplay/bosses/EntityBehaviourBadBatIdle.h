#pragma once
// An enemy bat: a boss brick that plays the player's game against them. It
// is held on a fixed line every frame (along x at a fixed y, rotated 90°,
// or along y at a fixed x, rotated -180°), and every physics step it is
// pulled along that line toward the nearest player's ball coming its way,
// with a force gain kept within [70, 200]. Retreat and Death end the
// movement, take the bat's other behaviours off, play their states and
// destroy the bat in game afterwards.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "shell/audio/AudioEventId.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class LevelEntitiesController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBadBatIdle final : public EntityBehaviour {
public:
    static constexpr float MinForceMulti = 70.0f;
    static constexpr float MaxForceMulti = 200.0f;
    // The pull never exceeds this many gains.
    static constexpr float MaxPullDistance = 40.0f;
    // A ball faster than this away from the bat's line is not chased.
    static constexpr float LeavingSpeed = 5.0f;
    static constexpr float RetreatSeconds = 3.0f;
    static constexpr float DeathSeconds = 4.2f;
    static constexpr float ExplodeSeconds = 1.0f;

    // `verticle` true: the bat slides along x within ±lockedX on y =
    // lockedY; false: along y within ±lockedX on x = lockedY. Any service
    // may be null (no entrance sound, no chase).
    EntityBehaviourBadBatIdle(std::shared_ptr<GameEntity> gameEntity, bool verticle, float lockedX, float lockedY,
                              float forceMulti, LevelEntitiesController* levelEntitiesController,
                              WorldProgressController* worldProgressController,
                              Mirel::Common::IUpdateProvider* updateProvider, Audio::AudioEventId entranceEventId);

    float ForceMulti() const { return _forceMulti; }
    // Stored within [70, 200].
    void SetForceMulti(float value);
    // Stops and resumes the chase; the line is held either way.
    void FreezeMovement();
    void UnFreezeMovement();
    bool IsChasing() const { return m_chasing; }
    void Retreat();
    void Death();
    bool IsVerticle() const { return _verticle; }

    // Where the chase pulls the bat now: the nearest approaching ball's
    // position, or the origin with none.
    Engine::Vector3 ChaseTarget() const;

    void Destroy() override;

private:
    void Lock();
    void MoveToBall();
    void Entrance();
    // The steps Retreat and Death share.
    void Stop();
    Base::Routine RetreatRoutine();
    Base::Routine DeathRoutine();
    void DestroyBat();

    float _forceMulti;
    Engine::Coroutine m_death;
    Engine::Coroutine m_retreat;
    bool _verticle;
    float _lockedX;
    float _lockedY;
    LevelEntitiesController* _levelEntitiesController;
    WorldProgressController* _worldProgressController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Audio::AudioEventId _entranceEventId;
    bool m_chasing = false;
    bool m_locking = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
