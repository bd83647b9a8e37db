/*
 * Sets up a classic level by turning its level data into win and lose conditions. The constructor
 * creates the base class's controllers and then adds the goals; the accessors read the same
 * shared, immutable data.
 */
#include "gameplay/levels/ClassicLevelController.h"

#include <cassert>

#include "gameplay/data/LevelData.h"
#include "gameplay/levels/LevelEndController.h"

namespace Vitrel::Gameplay {

ClassicLevelController::ClassicLevelController(std::shared_ptr<const Gameplay::LevelData> levelData,
                                               const Levels::LevelServices& services, Gameplay::GameMode gameMode)
    : Levels::LevelController(services), m_levelData(std::move(levelData)), m_gameMode(gameMode) {
    assert(m_levelData && "a classic level needs its level data");
    // With asserts compiled out, null data becomes a default LevelData, because the accessors
    // dereference the pointer unchecked.
    if (!m_levelData) m_levelData = std::make_shared<const Gameplay::LevelData>();
    CreateControllers();
    AddGoals();
}

Gameplay::PitType ClassicLevelController::PitType() const { return m_levelData->LevelBat().Type(); }

bool ClassicLevelController::ShowBossBar() const { return m_levelData->ShowBossBar(); }

bool ClassicLevelController::IsBonusLevel() const { return m_levelData->LevelBat().IsBonusLevel(); }

void ClassicLevelController::AddGoals() {
    if (IsBonusLevel()) {
        // Every ball gone; nothing to lose.
        LevelGoalsController()->AddGoal(std::make_shared<LevelGoalBonusData>());
        // Only bonus levels choose their music here.
        SetMusic(Audio::AudioId::MusicBonusLevel);
        return;
    }
    LevelGoalsController()->AddGoal(std::make_shared<LevelGoalBricksData>(-1));
    LevelFailsController()->AddGoal(std::make_shared<LevelGoalLivesData>());
}

}  // namespace Vitrel::Gameplay
