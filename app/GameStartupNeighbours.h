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

    // The canvas of the scene's main UI canvas; null without one (screens are
    // then made at the scene root).
    Engine::Transform* MainUICanvasTransform() override;
    // The screen stack's manager over the running services.
    std::shared_ptr<IUIManager> CreateUIManager(IInputProvider* inputProvider, IGameplayProgression* progression,
                                                ILeaderboardsService* leaderboards,
                                                std::shared_ptr<Services> services) override;
    // "UI/Data/UIData": null when it is missing.
    Base::Task<std::shared_ptr<IUIData>> RequestUIData() override;
    // The icon table and the provider that content and items name instead of
    // it: null when missing; the UI task hands the table to the provider.
    Base::Task<std::shared_ptr<IUIResourcesProvider>> RequestUIResourcesProvider() override;
    Base::Task<std::shared_ptr<IUIResources>> RequestUIResources() override;

    // The shipped "UI/ActionsContext", the one the authored actions name, so
    // the start action finds the screen manager start-up gave it. Null when
    // it is missing.
    std::shared_ptr<IUIActionsContext> LoadUIActionsContext() override;
    Base::Task<std::shared_ptr<IUIActionsContext>> RequestUIActionsContext() override;
    // "InputSystem/InputGlyphHandler": the button pictures for each player's
    // device. Null when it is missing.
    Base::Task<std::shared_ptr<IInputGlyphHandler>> RequestInputGlyphHandler() override;

    // Game flow: the progress document, loaded from the keeper and saved on
    // the frame after each change; the achievements over
    // "Achievements/AchievementsDataList" (null when it is missing); the play
    // session over the running services.
    std::shared_ptr<IGameplayProgression> CreateGameplayProgression(IDataKeeper& keeper, ISerializer& serializer,
                                                                    Mirel::Common::IUpdateProvider& updateProvider) override;
    std::shared_ptr<IAchievementsController> CreateAchievementsController() override;
    std::shared_ptr<IGameplaySessionController> CreateGameplaySessionController(Services& services,
                                                                                std::shared_ptr<IUIData> uiData) override;

    // Leaderboards: the cache over the backend's v2 boards, with the
    // progression's best scores (the stand-in without the game's progression).
    std::shared_ptr<ILeaderboardsService> CreateLeaderboardsService(IGameplayProgression& progression) override;

    // Saved documents. The keeper and the serializer hold no state: one of
    // each serves every start-up of the run, kept here so the services
    // given them may use them for as long as they live.
    std::shared_ptr<IDataKeeper> CreateDataKeeper() override;
    std::shared_ptr<ISerializer> CreateSerializer() override;
    // Also the bat steering's saved speeds and the touch layout's hide-sticks switch.
    std::shared_ptr<ISettingsSaver> CreateSettingsSaver(IDataKeeper& keeper, ISerializer& serializer) override;

    // Tutorial: the "tutorialSave" document over the saved documents' keeper
    // and serializer; the runner is the first scene's game tutorial manager
    // (the stand-in without one).
    std::shared_ptr<ITutorialSaveSystem> CreateTutorialSaveSystem(IDataKeeper& keeper, ISerializer& serializer) override;
    ITutorialManager& TutorialManager() override;

    // Profiles: the platform profile's manager, one for the whole run.
    IMultiProfileManager& ProfileManager() override;
    // Makes the profile manager a common segmentation provider of the
    // analytics object the components task just instantiated.
    void RegisterAnalyticsSegmentation(IMultiProfileManager& profileManager) override;

private:
    std::shared_ptr<IDataKeeper> m_dataKeeper;
    std::shared_ptr<ISerializer> m_serializer;
};

}  // namespace Vitrel
