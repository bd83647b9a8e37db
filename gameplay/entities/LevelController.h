#pragma once
// The running level as entity code sees it: its mode, whether it is a boss
// level, and where it is in its life. The level flow (game flow) derives
// from it and drives the flags.
#include "gameplay/data/EntityTypes.h"
#include "gameplay/data/GameMode.h"

namespace Engine {
class Transform;
}

namespace Vitrel::Gameplay {

class LevelPhysicsController;

class LevelController {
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

    bool IsLevelStarted() const { return m_isLevelStarted; }
    bool IsLevelEnded() const { return m_isLevelEnded; }
    bool IsLevelWon() const { return m_isLevelWon; }

protected:
    bool m_isLevelStarted = false;
    bool m_isLevelEnded = false;
    bool m_isLevelWon = false;
};

}  // namespace Vitrel::Gameplay
