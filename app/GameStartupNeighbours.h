#pragma once
// The services the start-up sequence builds, as far as the game has them:
// each override creates the real service; the rest stay the null stand-ins.
#include <memory>

#include "shell/startup/NullStartupNeighbours.h"

namespace Vitrel {

class GameStartupNeighbours final : public NullStartupNeighbours {
public:
    std::shared_ptr<ITimeController> CreateTimeController(Mirel::Common::IUpdateProvider& updateProvider) override;
    // The device layer over "Gameplay/RumbleResources"; null when it is missing.
    std::shared_ptr<INativeInputController> InitialiseNativeInput(Mirel::Common::IUpdateProvider& updateProvider,
                                                                  ITimeController& timeController) override;
    std::shared_ptr<IInputManager> CreateInputManager(Mirel::Common::IUpdateProvider& updateProvider,
                                                      ITimeController& timeController,
                                                      INativeInputController& nativeInput) override;
    // Hands the services to the scene's focus listener, when the scene has one.
    void SetFocusListenerServices(std::shared_ptr<Services> services) override;
};

}  // namespace Vitrel
