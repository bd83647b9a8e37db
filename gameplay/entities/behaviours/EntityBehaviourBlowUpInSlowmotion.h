#pragma once
// A boss's death blast: the brick explosion and the boss explosion sound at
// once, then a short slow motion with the music muffled. Its end is
// announced through SlowmoEnded, which the boss death sequences wait for;
// the music stays muffled (the next level lifts it). Taken off during the
// slow motion, it brings the game back to full speed at once.
#include <memory>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class ITimeController;
}
namespace Vitrel::Audio {
class AudioEffectsController;
}
namespace Vitrel::Gameplay {
class Brick;
class IEntityEffects;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBlowUpInSlowmotion final : public EntityBehaviour {
public:
    static constexpr float SlowmoScale = 0.2f;
    // Real seconds of each ramp of the game's speed and of the muffling.
    static constexpr float RampSeconds = 0.3f;
    // Game seconds at the slowed speed, then after the ramp back.
    static constexpr float SlowSeconds = 0.5f;
    static constexpr float SettleSeconds = 0.3f;

    // Any service may be null; what it would do is then skipped.
    EntityBehaviourBlowUpInSlowmotion(std::shared_ptr<Brick> brick, IEntityEffects* effectsController,
                                      ITimeController* timeController, Mirel::Common::IUpdateProvider* updateProvider,
                                      Audio::AudioEffectsController* audioEffectsController,
                                      Engine::Vector3 explosionOffset);

    void Destroy() override;

    // The slow motion is over and the game runs at full speed again.
    Base::Event<> SlowmoEnded;

private:
    Base::Routine Slowmo();

    ITimeController* _timeController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Audio::AudioEffectsController* _audioEffectsController;
    Engine::Coroutine m_slowmo;
};

}  // namespace Vitrel::Gameplay::Behaviours
