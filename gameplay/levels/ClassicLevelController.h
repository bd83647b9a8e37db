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
    ClassicLevelController(std::shared_ptr<const LevelData> levelData, WorldController& worldController,
                           Mirel::Common::IUpdateProvider* updateProvider, IInputProvider* gameplayInput,
                           Gameplay::GameMode gameMode);
};

}  // namespace Vitrel::Gameplay
