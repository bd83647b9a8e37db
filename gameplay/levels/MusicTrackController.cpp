/*
 * Turns a level's mode and state into one current track, using coroutines where the music must
 * change while the level runs. Play first stops both routines, then takes the first branch that
 * fits: bonus, boss, endless-like, classic. _currentMusicId links Play and the routines: it tells
 * Play whether a looping track can carry on, and BossRoutine whether the damage stage has changed.
 * The routines hold weak references to the boss or the level and check them again after each wait.
 */
#include "gameplay/levels/MusicTrackController.h"

#include "engine/runtime/Time.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "shell/audio/AudioSpeaker.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay {

using Audio::AudioId;

MusicTrackController::MusicTrackController(Audio::IAudioController* audio,
                                           Mirel::Common::ICoroutineProvider* coroutines)
    : _audio(audio), _coroutines(coroutines) {}

// The routines are member coroutines and use this object after every wait, so they must be stopped
// before it goes.
MusicTrackController::~MusicTrackController() { ClearCoroutines(); }

void MusicTrackController::Play(Gameplay::GameMode gameMode, Gameplay::LevelController& levelController) {
    ClearCoroutines();
    if (gameMode == Gameplay::GameMode::Bonus) {
        // The loop already plays, so starting it again would cut it back to its beginning.
        if (_currentMusicId == AudioId::MusicBonusLevel) return;
        _currentMusicId = AudioId::MusicBonusLevel;
        PlayTrack(_currentMusicId, true);
        return;
    }
    if (levelController.ShowBossBar()) {
        _currentMusicId = AudioId::MusicBossIntro;
        PlayTrack(_currentMusicId, false);
        // Without an objective brick there is no boss to follow: the intro
        // stays the level's music.
        std::shared_ptr<Brick> boss = FindBoss(levelController);
        // BossRoutine takes a weak_ptr, so the strong reference found here ends with this block
        // and the running routine does not keep the boss alive.
        if (boss && _coroutines) _bossRoutine = _coroutines->StartCoroutine(BossRoutine(boss));
        return;
    }
    if (GameModeExtensions::IsEndlessOrTimeAttack(gameMode)) {
        // A first draw only: EndlessRoutine draws again and overwrites this id when it starts its
        // first track.
        _currentMusicId = levelController.Music();
        if (_coroutines)
            _endlessRoutine =
                _coroutines->StartCoroutine(EndlessRoutine(levelController.LifetimeToken(), &levelController));
        return;
    }
    if (gameMode == Gameplay::GameMode::Classic) {
        // The world's track plays on from level to level.
        const AudioId music = levelController.Music();
        // After a bonus or boss level the current id is that level's track, so the comparison
        // fails and the world's track starts afresh.
        if (_currentMusicId == music) return;
        _currentMusicId = music;
        PlayTrack(_currentMusicId, true);
    }
}

void MusicTrackController::Stop() {
    ClearCoroutines();
    // Without this reset, a later Play for the same classic or bonus track would take it as still
    // playing and leave silence.
    _currentMusicId = AudioId::None;
    if (_audio) _audio->StopMusic(Audio::AudioPriority::Normal, {});
}

void MusicTrackController::ClearCoroutines() {
    if (_coroutines) {
        if (_endlessRoutine) _coroutines->StopCoroutineObj(_endlessRoutine);
        if (_bossRoutine) _coroutines->StopCoroutineObj(_bossRoutine);
    }
    // Handles are dropped even without a provider, so a second call finds nothing to stop.
    _endlessRoutine = {};
    _bossRoutine = {};
}

std::shared_ptr<Brick> MusicTrackController::FindBoss(Gameplay::LevelController& levelController) {
    Gameplay::LevelEntitiesController* entities = levelController.LevelEntitiesController();
    if (!entities) return nullptr;
    // The search ends at the first objective entity, in spawn list order; if that one is not a
    // Brick the cast gives null and later entities are not tried.
    for (const auto& entity : entities->BricksController().SpawnedReadonly())
        if (entity && entity->IsLevelObjective()) return std::dynamic_pointer_cast<Brick>(entity);
    return nullptr;
}

// Polls the boss once per frame and changes track only when the damage stage changes. When the
// boss is gone the routine ends without stopping the music, so the last track stays until the next
// Play or Stop.
Base::Routine MusicTrackController::BossRoutine(std::weak_ptr<Brick> boss) {
    co_yield Base::WaitForSecondsRealtime(_introToLoopDelay);
    while (true) {
        float damage = 0.0f;
        {
            // The strong reference lives only inside this block; held across a co_yield it would
            // keep the brick alive and the exit test would not fire.
            std::shared_ptr<Brick> brick = boss.lock();
            if (!brick) co_return;  // the level and its boss are gone
            const float initial = brick->InitialHp();
            // With 200 initial and 120 current HP, damage is 1 - 0.6 = 0.4, which selects
            // MusicBoss02. An initial HP of zero or less counts as undamaged and avoids the
            // division.
            damage = initial > 0.0f ? 1.0f - brick->CurrentHp() / initial : 0.0f;
        }
        const AudioId wanted = damage < 0.33f   ? AudioId::MusicBoss01
                               : damage < 0.66f ? AudioId::MusicBoss02
                                                : AudioId::MusicBoss03;
        if (wanted != _currentMusicId) {
            _currentMusicId = wanted;
            // The first stage follows the intro directly; the transition sound is played only on
            // entering the second or third stage.
            if (damage >= 0.33f && _audio) {
                std::shared_ptr<Audio::AudioSpeaker> transition = _audio->Play(AudioId::MusicBossTransition, false, 1.0f);
                if (transition) {
                    auto over = [transition] { return !transition->IsPlaying() && !transition->IsPaused; };
                    // A paused transition counts as unfinished, so pausing does not bring the next
                    // track in early. HP is not read during this wait; a further stage change is
                    // seen on the next pass.
                    co_yield Base::WaitUntil(over);
                }
            }
            PlayTrack(wanted, true);
        }
        co_yield Base::NextFrame();
    }
}

Base::Routine MusicTrackController::EndlessRoutine(std::weak_ptr<const void> levelAlive,
                                                   Gameplay::LevelController* levelController) {
    // The routine ends with its level (ended, or gone with its world) and
    // never reads a level that is no longer there.
    auto levelOver = [levelAlive, levelController] { return levelAlive.expired() || levelController->IsLevelEnded(); };
    while (!levelOver()) {
        if (_audio) _audio->StopMusic(Audio::AudioPriority::Normal, {});
        // Each read of the level's music draws a world loop at random.
        _currentMusicId = levelController->Music();
        PlayTrack(_currentMusicId, false);
        const double until = Engine::Time::unscaledTime() + kEndlessTrackSeconds;
        // The small tolerance accepts a frame that lands just short of the deadline: with until at
        // 312.0, a time of 311.999995 already ends the wait. Level end cuts the wait short too.
        auto trackOver = [levelOver, until] { return levelOver() || Engine::Time::unscaledTime() + 1e-5 >= until; };
        co_yield Base::WaitUntil(trackOver);
    }
}

void MusicTrackController::PlayTrack(AudioId id, bool loop) {
    if (_audio) _audio->Play(id, loop, 1.0f);
}

}  // namespace Vitrel::Gameplay
