/*
 * Fills the services bag in dependency order: the frame hub comes first because time, input and
 * progression take it, then time before input, and the data keeper and serializer before the
 * progression, settings and tutorial saves built on them. Everything up to the language step runs
 * without yielding; only that step waits. Later tasks read the bag, and InitGameplayTask also
 * reads the actions context kept here.
 */
#include "shell/startup/InitComponentsTask.h"

#include "engine/input/PlayerInputManager.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/platform/LightbarController.h"
#include "shell/startup/StartupNeighbours.h"
#include "shell/startup/StartupSteps.h"

namespace Vitrel {

Base::Routine InitComponentsTask::DoStart() {
    StartupNeighbours& neighbours = StartupNeighbours::Current();
    Vitrel::Services& services = *_context->Services();

    m_uiActionsContext = StartupSteps::Require(neighbours.LoadUIActionsContext(), UI_ACTIONS_CONTEXT);

    // Made in the active scene: a reloaded first scene takes it with it.
    Engine::GameObject* hub = Engine::GameObject::Create(UPDATE_PROVIDER_NAME);
    _updateProvider = hub->AddComponent<FrameEventsProvider>();
    // A plain pointer: the game object owns the component and the bag merely refers to it.
    // InitUITask later starts a coroutine on it.
    services.UpdateProvider = _updateProvider;

    services.TimeController = neighbours.CreateTimeController(*_updateProvider);

    std::shared_ptr<INativeInputController> nativeInput = StartupSteps::Require(
        neighbours.InitialiseNativeInput(*_updateProvider, *services.TimeController), RUMBLE_RESOURCES);
    // An existing instance is kept, so this does not create a second one.
    if (!Engine::PlayerInputManager::instance()) StartupSteps::InstantiateTemplate(PLAYER_INPUT_MANAGER);

    services.InputManager = neighbours.CreateInputManager(*_updateProvider, *services.TimeController, *nativeInput);
    services.InputManager->SetMode(InputMode::UI);
    // The same object serves as the input manager's native source and as the rumble controller.
    services.RumbleController = nativeInput;

    Engine::Debug::Log("DID NOT Set KVS DefaultSave to Stub");

    std::shared_ptr<IDataKeeper> keeper = neighbours.CreateDataKeeper();
    std::shared_ptr<ISerializer> serializer = neighbours.CreateSerializer();

    services.GameplayProgression = neighbours.CreateGameplayProgression(*keeper, *serializer, *_updateProvider);
    services.SettingsSaver = neighbours.CreateSettingsSaver(*keeper, *serializer);
    Engine::Debug::Log("Gameplay and settings saver set");

    services.TutorialSaveSystem = neighbours.CreateTutorialSaveSystem(*keeper, *serializer);
    ITutorialManager& tutorial = neighbours.TutorialManager();
    // Initialise hands over the save system, so it comes before Load.
    tutorial.Initialise(*services.TutorialSaveSystem);
    tutorial.Load();
    Engine::Debug::Log("Tutorial set");

    services.AchievementsController =
        StartupSteps::Require(neighbours.CreateAchievementsController(), ACHIEVEMENTS_DATA_LIST);
    Engine::Debug::Log("Achievements set");

    services.GameplayProgression->InitFinished();

    services.LeaderboardsService = neighbours.CreateLeaderboardsService(*services.GameplayProgression);
    Engine::Debug::Log("Scores local data set");

    LightbarController::Instance()->Create();

    StartupSteps::InstantiateTemplate(LOCALISATION_MANAGER);

    IMultiProfileManager& profiles = neighbours.ProfileManager();
    // The routine suspends here until the language task ends, so the analytics manager is made
    // after it.
    co_yield StartupSteps::Await(profiles.InitLanguage());

    StartupSteps::InstantiateTemplate(ANALYTICS_MANAGER);
    neighbours.RegisterAnalyticsSegmentation(profiles);
    Engine::Debug::Log("Init Components Task DONE");
}

}  // namespace Vitrel
