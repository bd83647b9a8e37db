/*
 * Holds the process-wide slot for the StartupNeighbours implementation and the set of null objects
 * used while that slot is empty. The start-up tasks call Current to reach their collaborators, and
 * Install swaps what the slot holds. The null factories ignore their arguments and build a new
 * object on each call. The request methods return tasks that are already finished, so code polling
 * them goes on without waiting.
 */
#include "shell/startup/NullStartupNeighbours.h"

#include "engine/runtime/Debug.h"

namespace Vitrel {
namespace {
// T is the interface the caller asks for and Null the class built for it; the pointer is converted
// to T first, so the task has the type the request methods declare.
template <typename T, typename Null>
Base::Task<std::shared_ptr<T>> Answered() {
    return Base::Task<std::shared_ptr<T>>::FromResult(std::shared_ptr<T>(std::make_shared<Null>()));
}

// A function-local static is built on first use, so the slot does not depend on the order in which
// static objects are initialised.
std::shared_ptr<StartupNeighbours>& Installed() {
    static std::shared_ptr<StartupNeighbours> s_installed;
    return s_installed;
}
}  // namespace

StartupNeighbours& StartupNeighbours::Current() {
    static NullStartupNeighbours s_nulls;
    std::shared_ptr<StartupNeighbours>& installed = Installed();
    // An installed object is referred to, not kept alive, by the returned reference. Tasks hold
    // that reference across their waits, so the implementation must stay owned by someone until
    // start-up ends.
    return installed ? *installed : s_nulls;
}

// Passing null brings the null set back. The previous owner is returned so that a caller can
// restore it: after Install(a), Install(b) returns a, and a further Install(a) returns b.
std::shared_ptr<StartupNeighbours> StartupNeighbours::Install(std::shared_ptr<StartupNeighbours> neighbours) {
    std::shared_ptr<StartupNeighbours> previous = std::move(Installed());
    Installed() = std::move(neighbours);
    return previous;
}

Base::Task<std::shared_ptr<UserProfile>> NullMultiProfileManager::Initialise(std::shared_ptr<Services>) {
    // A finished task holding a null profile, on which InitMultiProfileTask leaves the program's
    // own save in place.
    return Base::Task<std::shared_ptr<UserProfile>>::FromResult(std::shared_ptr<UserProfile>());
}

void NullUIManager::Start() { Engine::Debug::Log("UIManager.Start: there are no screens to open yet"); }

std::shared_ptr<IUIActionsContext> NullStartupNeighbours::LoadUIActionsContext() {
    return std::make_shared<NullUIActionsContext>();
}
std::shared_ptr<ITimeController> NullStartupNeighbours::CreateTimeController(Mirel::Common::IUpdateProvider&) {
    return std::make_shared<NullTimeController>();
}
std::shared_ptr<INativeInputController> NullStartupNeighbours::InitialiseNativeInput(Mirel::Common::IUpdateProvider&,
                                                                                     ITimeController&) {
    return std::make_shared<NullNativeInputController>();
}
std::shared_ptr<IInputManager> NullStartupNeighbours::CreateInputManager(Mirel::Common::IUpdateProvider&,
                                                                         ITimeController&, INativeInputController&) {
    return std::make_shared<NullInputManager>();
}
std::shared_ptr<IDataKeeper> NullStartupNeighbours::CreateDataKeeper() { return std::make_shared<NullDataKeeper>(); }
std::shared_ptr<ISerializer> NullStartupNeighbours::CreateSerializer() { return std::make_shared<NullSerializer>(); }
std::shared_ptr<IGameplayProgression> NullStartupNeighbours::CreateGameplayProgression(IDataKeeper&, ISerializer&,
                                                                                       Mirel::Common::IUpdateProvider&) {
    return std::make_shared<NullGameplayProgression>();
}
std::shared_ptr<ISettingsSaver> NullStartupNeighbours::CreateSettingsSaver(IDataKeeper&, ISerializer&) {
    return std::make_shared<NullSettingsSaver>();
}
std::shared_ptr<ITutorialSaveSystem> NullStartupNeighbours::CreateTutorialSaveSystem(IDataKeeper&, ISerializer&) {
    return std::make_shared<NullTutorialSaveSystem>();
}
std::shared_ptr<IAchievementsController> NullStartupNeighbours::CreateAchievementsController() {
    return std::make_shared<NullAchievementsController>();
}
std::shared_ptr<ILeaderboardsService> NullStartupNeighbours::CreateLeaderboardsService(IGameplayProgression&) {
    return std::make_shared<NullLeaderboardsService>();
}
Base::Task<std::shared_ptr<IUIResourcesProvider>> NullStartupNeighbours::RequestUIResourcesProvider() {
    return Answered<IUIResourcesProvider, NullUIResourcesProvider>();
}
Base::Task<std::shared_ptr<IUIResources>> NullStartupNeighbours::RequestUIResources() {
    return Answered<IUIResources, NullUIResources>();
}
Base::Task<std::shared_ptr<IInputGlyphHandler>> NullStartupNeighbours::RequestInputGlyphHandler() {
    return Answered<IInputGlyphHandler, NullInputGlyphHandler>();
}
Base::Task<std::shared_ptr<IUIData>> NullStartupNeighbours::RequestUIData() { return Answered<IUIData, NullUIData>(); }
// A separate object from the one LoadUIActionsContext returns, so what InitUITask sets on this one
// does not reach the other.
Base::Task<std::shared_ptr<IUIActionsContext>> NullStartupNeighbours::RequestUIActionsContext() {
    return Answered<IUIActionsContext, NullUIActionsContext>();
}
// The manager is built without its collaborators, so null pointers are accepted for them.
std::shared_ptr<IUIManager> NullStartupNeighbours::CreateUIManager(IInputProvider*, IGameplayProgression*,
                                                                   ILeaderboardsService*, std::shared_ptr<Services>) {
    return std::make_shared<NullUIManager>();
}
std::shared_ptr<IGameplaySessionController> NullStartupNeighbours::CreateGameplaySessionController(
    Services&, std::shared_ptr<IUIData>) {
    return std::make_shared<NullGameplaySessionController>();
}

}  // namespace Vitrel
