#pragma once
// The mothership's death, a frame after the face is destroyed in play: the
// face survives, the other bricks are cleared over 1 s, every part stops
// and plays "Death" under a continuous shake; 3.04 s later the parts play
// "Explode" and the face blows up in slow motion, and when the slow motion
// ends every part is destroyed in play, which ends the level.
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EntityBehavioursFactory;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourXenonDestroy final : public EntityBehaviour {
public:
    static constexpr float DeathAnimTime = 3.04f;
    static constexpr float ClearingSeconds = 1.0f;

    EntityBehaviourXenonDestroy(std::shared_ptr<Brick> face, Bosses::DeathServices services,
                                std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                Mirel::Common::IUpdateProvider* updateProvider);

    void Destroy() override;

private:
    Base::Routine Death();

    std::shared_ptr<Brick> _face;
    Bosses::DeathServices _services;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::vector<std::weak_ptr<Brick>> _parts;
    Engine::Coroutine m_routine;
};

}  // namespace Vitrel::Gameplay::Behaviours
