#pragma once
// The face's laser: 4 s after it is added a beam grows out of the face
// (2.3 s), burns for 2 s, fades (0.19 s) and goes; 1.75 s later the next
// cycle starts, 10.24 s after the start. A laser attack taken away early
// (the death, the level's clean-up) takes its beam with it.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EntityBehavioursFactory;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourLaserAttack final : public EntityBehaviour {
public:
    static constexpr float DelayTime = 4.0f;
    static constexpr float SpawnAnimTime = 2.3f;
    static constexpr float LaserAttackTime = 2.0f;
    static constexpr float ExpireAnimTime = 0.19f;
    static constexpr float AfterLaserTime = 1.75f;

    EntityBehaviourLaserAttack(std::shared_ptr<Brick> face, Levels::EntitiesFactory* entitiesFactory,
                               std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                               Mirel::Common::IUpdateProvider* updateProvider);

    // The beam while it is out; null before and after.
    std::shared_ptr<Brick> Laser() const { return m_laser.lock(); }

    void Destroy() override;

private:
    void Attack();
    Base::Routine LaserRoutine();
    void CreateLaser();
    void StopLaserSound() const;
    // The beam goes, outside play.
    void RemoveLaser();

    std::shared_ptr<Brick> _face;
    Levels::EntitiesFactory* _entitiesFactory;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::weak_ptr<Brick> m_laser;
    bool m_burning = false;
    Engine::Coroutine m_routine;
};

}  // namespace Vitrel::Gameplay::Behaviours
