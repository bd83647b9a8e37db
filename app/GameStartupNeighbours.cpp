#include "app/GameStartupNeighbours.h"

#include "app/GameFunnelAnalytics.h"
#include "engine/content/Resources.h"
#include "engine/ui/Canvas.h"
#include "gameplay/data/GameplayConfig.h"
#include "gameplay/levels/AchievementsController.h"
#include "gameplay/levels/AchievementsDataList.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/IScoresHolder.h"
#include "input/AppFocusListener.h"
#include "input/GenericInputController.h"
#include "input/InputManager.h"
#include "input/PlayerInputManager.h"
#include "input/SteeringInputTypes.h"
#include "input/TouchInputLayout.h"
#include "platform/analytics/Analytics.h"
#include "platform/profiles/MultiProfileManager.h"
#include "platform/saving/DataKeeperKVS.h"
#include "platform/saving/SerializerJson.h"
#include "platform/saving/SettingsSaver.h"
#include "shell/startup/InitUITask.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/MainUICanvas.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/UIResources.h"
#include "ui/screens/framework/UIResourcesProvider.h"
#include "ui/screens/tutorial/VitrelTutorialManager.h"
#include "ui/screens/tutorial/VitrelTutorialSaveSystem.h"
#include "ui/menus/glyphs/InputGlyphHandler.h"
#include "ui/leaderboards/LeaderboardsService.h"
#include "ui/leaderboards/RemoteScoreOperatorZephron.h"
#include "core/NetworkState.h"
#include "platform/profiles/PlatformUserUtils.h"

namespace Vitrel {

std::shared_ptr<ITimeController> GameStartupNeighbours::CreateTimeController(
    Mirel::Common::IUpdateProvider& updateProvider) {
    return std::make_shared<Gameplay::TimeControllerTimeScale>(updateProvider);
}

std::shared_ptr<INativeInputController> GameStartupNeighbours::InitialiseNativeInput(
    Mirel::Common::IUpdateProvider& updateProvider, ITimeController& timeController) {
    auto rumble = Engine::Resources::Load<Input::RumbleResources>("Gameplay/RumbleResources");
    // Leaves before Initialize, so without the rumble resource the generic controller is not set
    // up by this call at all.
    if (!rumble) return nullptr;
    // Initialize comes first because the next line returns the shared instance, not an object made
    // here; callers therefore share one controller.
    Input::GenericInputController::Initialize(updateProvider, timeController, std::move(rumble));
    return Input::GenericInputController::SharedInstance();
}

std::shared_ptr<IInputManager> GameStartupNeighbours::CreateInputManager(Mirel::Common::IUpdateProvider& updateProvider,
                                                                         ITimeController& timeController,
                                                                         INativeInputController& nativeInput) {
    // Bat steering picks each player's tuning set from the service's registry.
    static const Input::SteeringInputTypes s_steeringInputTypes;
    // Takes a bare pointer, which is why the object is a function static: it stays valid after
    // this call returns, and later start-ups pass the same address.
    Gameplay::GameplayConfig::SetPlayerInputTypes(&s_steeringInputTypes);
    // Player one starts with every device but the touchscreen: the co-op
    // pairing only ever adds player two, so without this no key, pad or
    // mouse would reach the menus or the bat.
    if (Input::PlayerInputManager::Exists() && !Input::PlayerInputManager::Instance()->PlayerInputs(0))
        Input::PlayerInputManager::Instance()->Initialise();
    // The native input goes in as a bare pointer, which does not keep it alive; whoever holds the
    // shared instance does that.
    return std::make_shared<Input::InputManager>(updateProvider, timeController, &nativeInput);
}

void GameStartupNeighbours::SetFocusListenerServices(std::shared_ptr<Services> services) {
    if (Input::AppFocusListener::Exists()) Input::AppFocusListener::Instance()->Initialise(services);
}

// Null covers two cases: no main UI canvas in the scene, and one that has no Canvas to give.
Engine::Transform* GameStartupNeighbours::MainUICanvasTransform() {
    if (!UI::MainUICanvas::Exists()) return nullptr;
    Engine::Canvas* canvas = UI::MainUICanvas::Instance()->Canvas();
    return canvas ? canvas->transform() : nullptr;
}

std::shared_ptr<IUIManager> GameStartupNeighbours::CreateUIManager(IInputProvider* inputProvider,
                                                                   IGameplayProgression* progression,
                                                                   ILeaderboardsService* leaderboards,
                                                                   std::shared_ptr<Services> services) {
    return std::make_shared<UI::DummyUIManager>(inputProvider, progression, leaderboards, std::move(services));
}

// The pattern the other Request methods follow: the asset is awaited as its concrete type, since
// that is the type asked of the loader, and co_return converts the pointer to the interface. A
// null pointer stays null through the conversion, so the caller has to check the result.
Base::Task<std::shared_ptr<IUIData>> GameStartupNeighbours::RequestUIData() {
    std::shared_ptr<UI::Data::UIData> data =
        co_await Engine::Resources::LoadAsTask<UI::Data::UIData>(InitUITask::UI_DATA);
    co_return data;
}

Base::Task<std::shared_ptr<IUIResourcesProvider>> GameStartupNeighbours::RequestUIResourcesProvider() {
    std::shared_ptr<Resources::UIResourcesProvider> provider =
        co_await Engine::Resources::LoadAsTask<Resources::UIResourcesProvider>(InitUITask::UI_RESOURCES_PROVIDER);
    co_return provider;
}

// Loads the table alone. It is not connected to the provider from RequestUIResourcesProvider here;
// the two requests are independent.
Base::Task<std::shared_ptr<IUIResources>> GameStartupNeighbours::RequestUIResources() {
    std::shared_ptr<Resources::UIResources> table =
        co_await Engine::Resources::LoadAsTask<Resources::UIResources>(InitUITask::UI_RESOURCES);
    co_return table;
}

// The blocking twin of RequestUIActionsContext. Both must name the same path: with different ones,
// the start action and the screen code could end up holding different contexts.
std::shared_ptr<IUIActionsContext> GameStartupNeighbours::LoadUIActionsContext() {
    return Engine::Resources::Load<UI::Actions::UIActionsContext>(InitUITask::UI_ACTIONS_CONTEXT);
}

Base::Task<std::shared_ptr<IUIActionsContext>> GameStartupNeighbours::RequestUIActionsContext() {
    std::shared_ptr<UI::Actions::UIActionsContext> context =
        co_await Engine::Resources::LoadAsTask<UI::Actions::UIActionsContext>(InitUITask::UI_ACTIONS_CONTEXT);
    co_return context;
}

Base::Task<std::shared_ptr<IInputGlyphHandler>> GameStartupNeighbours::RequestInputGlyphHandler() {
    std::shared_ptr<UI::InputGlyphHandler> handler =
        co_await Engine::Resources::LoadAsTask<UI::InputGlyphHandler>(InitUITask::INPUT_GLYPH_HANDLER);
    co_return handler;
}

std::shared_ptr<IGameplayProgression> GameStartupNeighbours::CreateGameplayProgression(
    IDataKeeper& keeper, ISerializer& serializer, Mirel::Common::IUpdateProvider& updateProvider) {
    return std::make_shared<Gameplay::GameplayProgression>(keeper, serializer, updateProvider);
}

std::shared_ptr<IAchievementsController> GameStartupNeighbours::CreateAchievementsController() {
    auto list = Engine::Resources::Load<Gameplay::AchievementsDataList>(Gameplay::AchievementsDataList::kPath);
    if (!list) return nullptr;
    return std::make_shared<Gameplay::AchievementsController>(list->AchievementsData());
}

// Two services are narrowed by dynamic_cast, the progression to its concrete class and the
// leaderboards to IScoresHolder. If a service is null or of another type, the cast yields null and
// the session is built with that null pointer. The update provider and the audio controller are
// passed as Services holds them, while the rest go as bare pointers that do not keep their owners
// alive.
std::shared_ptr<IGameplaySessionController> GameStartupNeighbours::CreateGameplaySessionController(
    Services& services, std::shared_ptr<IUIData> uiData) {
    if (!services.UpdateProvider) return NullStartupNeighbours::CreateGameplaySessionController(services, uiData);
    // The UI data lives as long as the screens that show it, the whole run.
    return std::make_shared<Gameplay::GameplaySessionController>(
        services.UpdateProvider, services.InputManager.get(), services.TimeController.get(), uiData.get(),
        dynamic_cast<Gameplay::GameplayProgression*>(services.GameplayProgression.get()),
        services.AchievementsController.get(), services.AudioController,
        dynamic_cast<IScoresHolder*>(services.LeaderboardsService.get()), services.RumbleController.get());
}

// Leaderboards.

std::shared_ptr<ILeaderboardsService> GameStartupNeighbours::CreateLeaderboardsService(
    IGameplayProgression& progression) {
    // Casts the address, not the reference, so that a different progression type gives null to
    // test; a failed reference cast would throw.
    auto* game = dynamic_cast<Gameplay::GameplayProgression*>(&progression);
    if (!game) return NullStartupNeighbours::CreateLeaderboardsService(progression);
    // The lambda captures nothing and reads the live state each time it is called, so signing in
    // or losing the network later changes its answer. All three conditions must hold: a signed-in
    // profile with no connection gives false. Exists comes first because it guards the Instance
    // call after it.
    auto remote = std::make_unique<UI::Leaderboards::RemoteScoreOperatorZephron>([] {
        return MultiProfileManager::Exists() && MultiProfileManager::Instance()->SignedInToZephron() &&
               Corvane::Core::NetworkState::CurrentState() == Corvane::Core::NetworkState::Status::Online;
    });
    // The player's rows are named after the current profile.
    return std::make_shared<UI::Leaderboards::LeaderboardsService>(
        std::move(remote), *game, [] { return Utils::PlatformUserUtils::GetUserName(); });
}

// Saved documents.

std::shared_ptr<IDataKeeper> GameStartupNeighbours::CreateDataKeeper() {
    // The member keeps a reference of its own, so the keeper survives when the services of one
    // start-up are dropped, and the next pass gets the same object. CreateSerializer works the
    // same way.
    if (!m_dataKeeper) m_dataKeeper = std::make_shared<Gameplay::DataKeeperKVS>();
    return m_dataKeeper;
}

std::shared_ptr<ISerializer> GameStartupNeighbours::CreateSerializer() {
    if (!m_serializer) m_serializer = std::make_shared<Gameplay::SerializerJson>();
    return m_serializer;
}

std::shared_ptr<ISettingsSaver> GameStartupNeighbours::CreateSettingsSaver(IDataKeeper& keeper,
                                                                           ISerializer& serializer) {
    // The settings reach the touch layout through this callback, which writes a static flag, so no
    // layout object has to exist yet. It is set before the saver is made, and is thus in place
    // from the saver's construction onwards.
    Saving::SettingsSaver::SetHideSticksSwitch([](bool hide) { Input::TouchInputLayout::HideSticks = hide; });
    auto saver = std::make_shared<Saving::SettingsSaver>(keeper, serializer);
    // The steering side gets a bare pointer, so the saver's lifetime rests with the shared pointer
    // returned to the caller.
    Gameplay::GameplayConfig::SetSteeringSpeeds(saver.get());
    return saver;
}

// Tutorial.

std::shared_ptr<ITutorialSaveSystem> GameStartupNeighbours::CreateTutorialSaveSystem(IDataKeeper& keeper,
                                                                                   ISerializer& serializer) {
    return std::make_shared<Tutorial::VitrelTutorialSaveSystem>(keeper, serializer);
}

ITutorialManager& GameStartupNeighbours::TutorialManager() {
    if (Tutorial::VitrelTutorialManager* manager = Tutorial::VitrelTutorialManager::VitrelInstance()) return *manager;
    return NullStartupNeighbours::TutorialManager();
}

// ---- Profiles

IMultiProfileManager& GameStartupNeighbours::ProfileManager() { return *MultiProfileManager::Instance(); }

// The interface does not itself promise segmentation, hence the dynamic_cast; a profile manager
// that is no segmentation provider is passed over without an error.
void GameStartupNeighbours::RegisterAnalyticsSegmentation(IMultiProfileManager& profileManager) {
    // The analytics object is made again by each start-up pass, so the
    // profile manager joins each new one once.
    if (auto* provider = dynamic_cast<Corvane::Analytics::ICommonSegmentationProvider*>(&profileManager))
        Corvane::Analytics::Analytics::RegisterSegmentationProvider(provider);
    // Runs whether or not a provider was registered, so funnel events do not depend on the profile
    // manager's type. Repeated start-up passes just set the same sender again.
    GameFunnelAnalytics::Install();
}

}  // namespace Vitrel
