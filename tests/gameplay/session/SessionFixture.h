#pragma once
// The play session over the world flow's headless rig: the game's content,
// the real frame hub, time, physics and object pool, with the rig's
// recording input manager, sound, rumble, achievements and leaderboard
// cache. The session loads the gameplay resources itself, through the
// asynchronous load the frames complete.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentScenes.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/session/GameplaySessionController.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"

namespace SessionTest {

using namespace Vitrel::Gameplay;

class SessionFlow : public WorldFlowTest::WorldFlow {
public:
    SessionFlow() {
        // The frames complete asynchronous loads, as the game's do.
        Engine::ContentScenes::Attach(app);
        session = std::make_unique<GameplaySessionController>(hub, &input, time.get(), nullptr, &progression,
                                                              &achievements, &sound, &holder, &rumble);
        session->OnWorldCreated.Add([this](WorldController& created) {
            ++worldsCreated;
            created.LevelCreated.Add([this] { ++levelsCreated; });
        });
        session->OnWorldEnded.Add([this] { ++worldsEnded; });
    }
    ~SessionFlow() override {
        // The session's world goes while the frame hub it subscribed to lives.
        if (session && session->WorldController()) session->EndGameplay(true);
        session.reset();
        app.RunFrames(1, kFrame);
    }

    // Runs frames until the session has loaded the gameplay resources.
    bool WaitResources() {
        return RunUntil([&] { return session->Resources() != nullptr; });
    }
    // Runs frames until the running world's current level is built.
    bool WaitLevel() {
        const int before = levelsCreated;
        return RunUntil([&] { return levelsCreated > before; });
    }
    // A menu start in `mode`, played up to its first level's objects.
    bool StartAndWait(GameMode mode, int worldIndex = 0, int levelIndex = 0) {
        if (!session->Resources() && !WaitResources()) return false;
        session->StartWorld(mode, worldIndex, levelIndex, [this] { journal.push_back("EndCallback"); }, false);
        return WaitLevel();
    }
    Levels::LevelController* SessionLevel() const {
        return session->ProgressController() ? session->ProgressController()->CurrentLevelController() : nullptr;
    }
    int ActiveBats() const {
        Levels::LevelController* level = SessionLevel();
        return level ? level->LevelEntitiesController()->BatsController().GetNumActivePlayers() : 0;
    }
    GameplayProgressionData& Data() { return *progression.ProgressionData; }

    GameplayProgression progression;
    std::unique_ptr<GameplaySessionController> session;
    int worldsCreated = 0;
    int worldsEnded = 0;
    int levelsCreated = 0;
};

}  // namespace SessionTest
