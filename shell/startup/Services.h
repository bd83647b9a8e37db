#pragma once
// The long-lived services of one run, created empty by the first start-up
// task and filled by the later ones. Plain services are shared with those
// that keep them; the update provider and the audio controller are scene
// components, owned by their scene objects.
#include <memory>

#include "shell/startup/IDataProvider.h"
#include "shell/startup/ServiceContracts.h"

namespace Vitrel {

class Services : public Mirel::Common::IEnvironmental {
public:
    std::shared_ptr<IUIManager> UIManager;
    Mirel::Common::IUpdateProvider* UpdateProvider = nullptr;
    std::shared_ptr<IInputManager> InputManager;
    std::shared_ptr<ITimeController> TimeController;
    std::shared_ptr<IGameplaySessionController> GameplaySessionController;
    std::shared_ptr<IGameplayProgression> GameplayProgression;
    std::shared_ptr<ISettingsSaver> SettingsSaver;
    std::shared_ptr<ILeaderboardsService> LeaderboardsService;
    std::shared_ptr<IAchievementsController> AchievementsController;
    Audio::IAudioController* AudioController = nullptr;
    std::shared_ptr<IRumbleController> RumbleController;
    std::shared_ptr<ITutorialSaveSystem> TutorialSaveSystem;
};

}  // namespace Vitrel
