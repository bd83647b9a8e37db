#include "app/GameStartupNeighbours.h"

#include "engine/content/Resources.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "input/GenericInputController.h"

namespace Vitrel {

std::shared_ptr<ITimeController> GameStartupNeighbours::CreateTimeController(
    Mirel::Common::IUpdateProvider& updateProvider) {
    return std::make_shared<Gameplay::TimeControllerTimeScale>(updateProvider);
}

std::shared_ptr<INativeInputController> GameStartupNeighbours::InitialiseNativeInput(
    Mirel::Common::IUpdateProvider& updateProvider, ITimeController& timeController) {
    auto rumble = Engine::Resources::Load<Input::RumbleResources>("Gameplay/RumbleResources");
    if (!rumble) return nullptr;
    Input::GenericInputController::Initialize(updateProvider, timeController, std::move(rumble));
    return Input::GenericInputController::SharedInstance();
}

}  // namespace Vitrel
