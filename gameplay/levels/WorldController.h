#pragma once
// One running world: built by the play session for a world start, restart
// or continue and destroyed when play of that world ends. It owns what lives
// for one world (the level creator, the players' power and lives, the level
// sequence, the score service, the effects) and relays the level events of
// its progress to the rest of the game, switching input and the physics
// simulation at level boundaries.
//
// The accessors below are what the level controllers, the level creator and
// the behaviour factory read; the construction and the relays are in
// WorldController.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "base/Event.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/levels/FinalBonus.h"
#include "gameplay/levels/ScoringWorld.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel {
class IInputManager;
class IInputProvider;
class ITimeController;
}  // namespace Vitrel

namespace Vitrel::Audio {
class AudioEffectsController;
class IAudioController;
}  // namespace Vitrel::Audio

namespace Vitrel::Gameplay {

class EffectsController;
class GameplayResources;
class GameStatistics;
class IAchievementsController;
class IRumbleController;
class IScoreController;
class LevelCreator;
class LivesController;
class MusicTrackController;
class PowerController;
class WorldController;
class WorldData;
class WorldMono;

namespace Levels {
class WorldProgressController;
}

// What one world hands to the next when play goes on: the statistics so far,
// the reserve lives (0 or less: none carried) and the power meters (empty:
// none carried).
class PrevWorldData {
public:
    PrevWorldData(std::shared_ptr<GameStatistics> prevGameStatistics, int livesAmount, std::vector<float> powers)
        : PrevGameStatistics(std::move(prevGameStatistics)), LivesAmount(livesAmount), Powers(std::move(powers)) {}

    std::shared_ptr<GameStatistics> PrevGameStatistics;
    int LivesAmount;
    std::vector<float> Powers;
};

// The result of a completed world, read by the results screen.
struct WorldCompleteData {
    WorldCompleteData(std::vector<int64_t> mainScores, int64_t prevTotalScore,
                      std::queue<std::shared_ptr<IFinalBonus>> finalBonus, WorldController* worldController)
        : MainScores(std::move(mainScores)),
          FinalBonus(std::move(finalBonus)),
          WorldController(worldController),
          PrevTotalScore(prevTotalScore) {}

    std::vector<int64_t> MainScores;
    std::queue<std::shared_ptr<IFinalBonus>> FinalBonus;
    Gameplay::WorldController* WorldController;
    int64_t PrevTotalScore;
};

class WorldController final : public ScoringWorld {
public:
    // Services a level is built with; all owned by the world or shared with
    // it, none null once the world is built (the achievements and rumble
    // services may be null in tests that do not use them).
    Gameplay::WorldMono* WorldMono() const;
    Levels::WorldProgressController* ProgressController() const;
    Gameplay::EffectsController* EffectsController() const;
    Gameplay::PowerController* PowerController() const;
    Gameplay::LevelCreator* LevelCreator() const;
    Gameplay::LivesController* LivesController() const;
    ITimeController* TimeController() const;
    IAchievementsController* AchievementsController() const;
    Audio::AudioEffectsController* AudioEffectsController() const;
    Audio::IAudioController* AudioController() const;
    IRumbleController* RumbleController() const;
    IScoreController* ScoreController() const;
    const Gameplay::GameplayResources& GameplayResources() const;
    Mirel::Common::IUpdateProvider* UpdateProvider() const;
    IInputProvider* GameplayInput() const;
    IInputManager* InputManager() const;
    // 2 in co-op modes, else 1.
    int NumPlayers() const;
};

}  // namespace Vitrel::Gameplay
