#include "app/GameStartupNeighbours.h"

#include "engine/content/Resources.h"
#include "gameplay/data/GameplayConfig.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "input/AppFocusListener.h"
#include "input/GenericInputController.h"
#include "input/InputManager.h"
#include "input/SteeringInputTypes.h"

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

std::shared_ptr<IInputManager> GameStartupNeighbours::CreateInputManager(Mirel::Common::IUpdateProvider& updateProvider,
                                                                         ITimeController& timeController,
                                                                         INativeInputController& nativeInput) {
    // Bat steering picks each player's tuning set from the service's registry.
    static const Input::SteeringInputTypes s_steeringInputTypes;
    Gameplay::GameplayConfig::SetPlayerInputTypes(&s_steeringInputTypes);
    return std::make_shared<Input::InputManager>(updateProvider, timeController, &nativeInput);
}

void GameStartupNeighbours::SetFocusListenerServices(std::shared_ptr<Services> services) {
    if (Input::AppFocusListener::Exists()) Input::AppFocusListener::Instance()->Initialise(services);
}

}  // namespace Vitrel
