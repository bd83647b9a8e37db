// The creator's steps that hold the level's controller itself: making it
// from the world and destroying it. Kept apart because they need the level
// hub's and the world's own code; building a level's entities does not.
#include "gameplay/levels/LevelCreator.h"

#include "gameplay/levels/LevelController.h"

namespace Vitrel::Gameplay {

void LevelCreator::Clear(Levels::LevelController* levelController) {
    _prespawnedBricks.clear();
    if (!levelController) return;
    levelController->Destroy();
    _isReadyToCreate = true;
}

}  // namespace Vitrel::Gameplay
