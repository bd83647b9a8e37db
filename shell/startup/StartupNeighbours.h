#pragma once
// The services of other folders that the start-up tasks construct or call,
// one operation per step. The program installs the implementation that
// knows the real classes (app/); until a service exists, NullStartupNeighbours
// answers with its null stand-in. Loads answer null when the authored asset
// is missing; the task then fails naming it.
#include <memory>

#include "base/Task.h"
#include "shell/startup/Services.h"

namespace Engine {
class Transform;
}

namespace Vitrel {

class StartupNeighbours {
public:
    virtual ~StartupNeighbours() = default;

    // Components task.
    virtual std::shared_ptr<IUIActionsContext> LoadUIActionsContext() = 0;  // "UI/ActionsContext"
    virtual std::shared_ptr<ITimeController> CreateTimeController(Mirel::Common::IUpdateProvider& updateProvider) = 0;
    // Loads "Gameplay/RumbleResources" and initialises the native input
    // controller; null when the resources are missing.
    virtual std::shared_ptr<INativeInputController> InitialiseNativeInput(Mirel::Common::IUpdateProvider& updateProvider,
                                                                          ITimeController& timeController) = 0;
    virtual std::shared_ptr<IInputManager> CreateInputManager(Mirel::Common::IUpdateProvider& updateProvider,
                                                              ITimeController& timeController,
                                                              INativeInputController& nativeInput) = 0;
    virtual std::shared_ptr<IDataKeeper> CreateDataKeeper() = 0;
    virtual std::shared_ptr<ISerializer> CreateSerializer() = 0;
    virtual std::shared_ptr<IGameplayProgression> CreateGameplayProgression(IDataKeeper& keeper, ISerializer& serializer,
                                                                            Mirel::Common::IUpdateProvider& updateProvider) = 0;
    virtual std::shared_ptr<ISettingsSaver> CreateSettingsSaver(IDataKeeper& keeper, ISerializer& serializer) = 0;
    virtual std::shared_ptr<ITutorialSaveSystem> CreateTutorialSaveSystem(IDataKeeper& keeper, ISerializer& serializer) = 0;
    virtual ITutorialManager& TutorialManager() = 0;
    // Loads "Achievements/AchievementsDataList" and builds the controller over
    // it; null when the list is missing.
    virtual std::shared_ptr<IAchievementsController> CreateAchievementsController() = 0;
    // Over a new remote score operator and the progression's data.
    virtual std::shared_ptr<ILeaderboardsService> CreateLeaderboardsService(IGameplayProgression& progression) = 0;
    virtual IMultiProfileManager& ProfileManager() = 0;
    // Makes the profile manager a common segmentation provider of analytics.
    virtual void RegisterAnalyticsSegmentation(IMultiProfileManager& profileManager) = 0;

    // UI task.
    virtual Engine::Transform* MainUICanvasTransform() = 0;
    virtual Base::Task<std::shared_ptr<IUIResourcesProvider>> RequestUIResourcesProvider() = 0;  // "UI/Data/UIResourcesProvider"
    virtual Base::Task<std::shared_ptr<IUIResources>> RequestUIResources() = 0;                  // "UI/Data/UIResources"
    virtual Base::Task<std::shared_ptr<IInputGlyphHandler>> RequestInputGlyphHandler() = 0;      // "InputSystem/InputGlyphHandler"
    virtual Base::Task<std::shared_ptr<IUIData>> RequestUIData() = 0;                            // "UI/Data/UIData"
    virtual Base::Task<std::shared_ptr<IUIActionsContext>> RequestUIActionsContext() = 0;        // "UI/ActionsContext"
    virtual std::shared_ptr<IUIManager> CreateUIManager(IInputProvider* inputProvider, IGameplayProgression* progression,
                                                        ILeaderboardsService* leaderboards,
                                                        std::shared_ptr<Services> services) = 0;

    // Gameplay task.
    virtual std::shared_ptr<IGameplaySessionController> CreateGameplaySessionController(Services& services,
                                                                                        std::shared_ptr<IUIData> uiData) = 0;
    // Hands the bag to the application-focus listener.
    virtual void SetFocusListenerServices(std::shared_ptr<Services> services) = 0;

    // The program's neighbours (the null stand-ins until one is installed).
    static StartupNeighbours& Current();
    // Installs `neighbours` (null: back to the stand-ins); answers the previous one.
    static std::shared_ptr<StartupNeighbours> Install(std::shared_ptr<StartupNeighbours> neighbours);
};

}  // namespace Vitrel
