#include "app/GameStartupNeighbours.h"

#include "gameplay/levels/TimeControllerTimeScale.h"

namespace Vitrel {

std::shared_ptr<ITimeController> GameStartupNeighbours::CreateTimeController(
    Mirel::Common::IUpdateProvider& updateProvider) {
    return std::make_shared<Gameplay::TimeControllerTimeScale>(updateProvider);
}

}  // namespace Vitrel
