#pragma once
// The level controller of the classic-type modes: one level of a world at a
// time, won by destroying every objective brick (a bonus level by losing
// every ball) and lost with the last life.
#include <memory>

#include "gameplay/data/GameMode.h"
#include "gameplay/levels/LevelController.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class IInputProvider;
}

namespace Vitrel::Gameplay {

class LevelData;

class ClassicLevelController final : public Levels::LevelController {
public:
    ClassicLevelController(std::shared_ptr<const Gameplay::LevelData> levelData, WorldController& worldController,
                           Mirel::Common::IUpdateProvider* updateProvider, IInputProvider* gameplayInput,
                           Gameplay::GameMode gameMode);
    // The same from services gathered already.
    ClassicLevelController(std::shared_ptr<const Gameplay::LevelData> levelData, const Levels::LevelServices& services,
                           Gameplay::GameMode gameMode);

    Gameplay::GameMode GameMode() const override { return m_gameMode; }
    Gameplay::PitType PitType() const override;
    bool ShowBossBar() const override;

    const Gameplay::LevelData& LevelData() const { return *m_levelData; }
    // The pit's bonus flag: the level is won by losing every ball.
    bool IsBonusLevel() const;

private:
    void AddGoals();

    std::shared_ptr<const Gameplay::LevelData> m_levelData;
    Gameplay::GameMode m_gameMode;
};

}  // namespace Vitrel::Gameplay
