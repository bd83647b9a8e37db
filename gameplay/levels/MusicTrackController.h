#pragma once
// Picks and plays each level's music for the whole run: the world's track in
// classic play (kept playing from level to level), the bonus track in bonus
// mode, a boss intro and then music that escalates with the boss's damage on
// boss levels, and a random world loop every five minutes in the endless-like
// modes.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/data/GameMode.h"
#include "shell/audio/AudioId.h"

namespace Mirel::Common {
class ICoroutineProvider;
}
namespace Vitrel::Audio {
class IAudioController;
}

namespace Vitrel::Gameplay {

class Brick;
class LevelController;

class MusicTrackController final {
public:
    MusicTrackController(Audio::IAudioController* audio, Mirel::Common::ICoroutineProvider* coroutines);
    ~MusicTrackController();
    MusicTrackController(const MusicTrackController&) = delete;
    MusicTrackController& operator=(const MusicTrackController&) = delete;

    // Chooses and starts the level's music; both routines stop first.
    void Play(Gameplay::GameMode gameMode, Gameplay::LevelController& levelController);
    // Stops the routines and the music and forgets the current track.
    void Stop();
    // Stops the endless and boss routines, if running.
    void ClearCoroutines();

    // The track last started; None after Stop.
    Audio::AudioId CurrentMusicId() const { return _currentMusicId; }

    // Seconds of real time the boss intro plays before the boss music.
    float _introToLoopDelay = 9.0f;
    // Seconds of real time each endless track plays before the next.
    static constexpr float kEndlessTrackSeconds = 300.0f;

private:
    // The first spawned level-objective brick, or null.
    static std::shared_ptr<Brick> FindBoss(Gameplay::LevelController& levelController);
    Base::Routine BossRoutine(std::weak_ptr<Brick> boss);
    // Runs while the level lives and has not ended.
    Base::Routine EndlessRoutine(std::weak_ptr<const void> levelAlive, Gameplay::LevelController* levelController);
    void PlayTrack(Audio::AudioId id, bool loop);

    Audio::IAudioController* _audio;
    Mirel::Common::ICoroutineProvider* _coroutines;
    Engine::Coroutine _endlessRoutine;
    Engine::Coroutine _bossRoutine;
    Audio::AudioId _currentMusicId = Audio::AudioId::None;
};

}  // namespace Vitrel::Gameplay
