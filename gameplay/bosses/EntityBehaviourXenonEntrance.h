#pragma once
// The mothership's arrival: the face blows its gust for 2 s, then the
// first cycle starts (which takes the gust and this behaviour away a frame
// later); the face greets the level once it has been built.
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
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourXenonEntrance final : public EntityBehaviour {
public:
    static constexpr float GustSeconds = 2.0f;
    static constexpr float HandOverSeconds = 1.0f;

    EntityBehaviourXenonEntrance(std::shared_ptr<Brick> face, std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                 Mirel::Common::IUpdateProvider* updateProvider,
                                 WorldProgressController* worldProgressController);

    void Destroy() override;

private:
    Base::Routine Entrance();
    void EntranceAudio();
    void Unsubscribe();

    std::shared_ptr<Brick> _face;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    WorldProgressController* _worldProgressController;
    Engine::Coroutine m_routine;
};

}  // namespace Vitrel::Gameplay::Behaviours
