#pragma once
// The running level as entity code sees it: its mode, whether it is a boss
// level, where it is in its life and whose bat gets the next ball. The level
// flow (game flow) derives from it, drives the flags and raises the events.
#include "base/Event.h"
#include "base/Lifetime.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/data/GameMode.h"
#include "shell/audio/AudioId.h"

namespace Engine {
class Transform;
}

namespace Vitrel::Gameplay {

class LevelEntitiesController;
class LevelPhysicsController;

// A Lifetime, so that what outlives the level (the music's routine) can
// tell that it is gone.
class LevelController : public Base::Lifetime {
public:
    virtual ~LevelController() = default;

    virtual Gameplay::GameMode GameMode() const = 0;
    virtual Gameplay::PitType PitType() const = 0;
    // The level shows a boss bar; boss levels are exactly those.
    virtual bool ShowBossBar() const = 0;
    bool IsBossLevel() const { return ShowBossBar(); }
    // The level's physics helpers and the point balls fly back to when the
    // level is won (the world template's); null where there are none.
    virtual Gameplay::LevelPhysicsController* LevelPhysicsController() const { return nullptr; }
    virtual Engine::Transform* BallRetrievalPoint() const { return nullptr; }
    // The level's entity controllers; null until the level builds them.
    virtual Gameplay::LevelEntitiesController* LevelEntitiesController() const { return nullptr; }
    // The track the level plays (the world's, unless the level picks one).
    virtual Audio::AudioId Music() const { return Audio::AudioId::None; }

    bool IsLevelStarted() const { return m_isLevelStarted; }
    bool IsLevelEnded() const { return m_isLevelEnded; }
    bool IsLevelWon() const { return m_isLevelWon; }
    bool IsLevelFailed() const { return m_isLevelFailed; }

    // The player whose bat launches the next ball (player 0 until the level
    // picks another).
    int BatToSpawnBallIndex() const { return m_batToSpawnBallIndex; }
    // Picks whose turn is next after a launch. With one player the turn
    // stays where it is; the level flow draws among its players.
    virtual void SelectNextBatToSpawnBall() {}

    // The level is marked started.
    Base::Event<> LevelStarted;
    // The level is over (won or not); its entities' rules stop here.
    Base::Event<bool> LevelCompleted;

protected:
    bool m_isLevelStarted = false;
    bool m_isLevelEnded = false;
    bool m_isLevelWon = false;
    bool m_isLevelFailed = false;
    int m_batToSpawnBallIndex = 0;
};

}  // namespace Vitrel::Gameplay
