#pragma once
// One running shard storm of a bat. It opens by pausing the bat's automatic
// launch and ramping the game down to a fifth of its speed with the music
// muffled; a third of a second of game time later it fires: two parts every
// 0.02 s of game time (a tenth of a second of real time when slowed) from
// just behind the bat, straight along its facing direction, until its
// lifetime (power / 1000 seconds of game time) runs out. It ends at once
// when any level end comes, and when the bat's behaviours go. The last of
// the running storms to end brings back the game's speed and the music.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel {
class ITimeController;
class IRumbleController;
}

namespace Vitrel::Audio {
class AudioEffectsController;
}

namespace Vitrel::Gameplay {

class Bat;
class EntitiesFactory;
class IScoreController;
class WorldProgressController;

namespace Behaviours {

class EntityBehaviourBatBallLaunch;

class EntityBehaviourShardStorm final : public EntityBehaviour, public IShardStormRun {
public:
    // Real seconds between volleys at the slowed speed.
    static constexpr float _spawnInterval = 0.1f;
    static constexpr int _numParts = 2;
    static constexpr float _slowmoSpeed = 0.2f;
    // Game seconds of the slow-down before the first volley.
    static constexpr float OpeningSeconds = 1.0f / 3.0f;
    // Real seconds of the return to normal speed.
    static constexpr float ClosingSeconds = 0.25f;
    static constexpr float PartSpeed = 1000.0f;
    static constexpr int PartDamage = 3;
    // Units behind the bat the parts start from.
    static constexpr float PartBackOffset = 5.0f;
    // The spread across the bat, drawn over the reversed range (-6, 6]: a
    // whole number from -5 to 6.
    static constexpr int PartSpreadFrom = 6;
    static constexpr int PartSpreadTo = -6;

    // Any service may be null; what it would do is then skipped.
    EntityBehaviourShardStorm(Mirel::Common::IUpdateProvider* updateProvider, ITimeController* timeController,
                              EntitiesFactory* entitiesFactory, WorldProgressController* progressController,
                              std::shared_ptr<Bat> bat, Audio::AudioEffectsController* audioEffectsController,
                              IRumbleController* rumbleController, float power, IScoreController* scoreController);

    // Storms in existence (counted up to two, one per player); the last one
    // to end restores the game's speed.
    static int NumInstances() { return _numInstances; }
    // Tests start from no storm.
    static void ResetNumInstances() { _numInstances = 0; }

    // Removes the storm from its bat, which ends it.
    void RequireDestroy() override;
    void Destroy() override;

    float Lifetime() const { return _lifetime; }

    // Parts are being fired.
    bool IsStormActive = false;
    // The opening delay (the slow-down before the first parts) is running.
    bool IsDelayStarted = false;

private:
    Base::Routine StormDelay();
    void OnUpdate();
    void SpawnPart();
    void SubscribeLevelEnds(bool subscribe);
    Bat& bat() const;

    static inline int _numInstances = 0;

    Mirel::Common::IUpdateProvider* _updateProvider;
    IScoreController* _scoreController;
    EntitiesFactory* _entitiesFactory;
    WorldProgressController* _progressController;
    std::shared_ptr<EntityBehaviourBatBallLaunch> _behaviourBatBallLaunch;
    Audio::AudioEffectsController* _audioEffectsController;
    IRumbleController* _rumbleController;
    ITimeController* _timeController;
    float _lifetime;
    float _spawnPartTimerFull = _spawnInterval * _slowmoSpeed;
    float _spawnPartTimer = 0.0f;
    Engine::Coroutine _stormDelay;
    bool m_updateSubscribed = false;
};

}  // namespace Behaviours
}  // namespace Vitrel::Gameplay
