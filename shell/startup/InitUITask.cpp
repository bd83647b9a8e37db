/*
 * Starts several asset requests together and polls them each frame, linking the results as they
 * arrive. The resources go to their provider, the UI data initialises the screen manager, and once
 * that data is there the actions context is completed and the manager published in the bag. A side
 * routine prepares the input glyphs and reports through a shared GlyphStep. The task ends when all
 * of these are in place.
 */
#include "shell/startup/InitUITask.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/StartupNeighbours.h"
#include "shell/startup/StartupSteps.h"

namespace Vitrel {
namespace {
// The answer of a finished request: its failure rethrown, a missing asset named.
template <typename T>
std::shared_ptr<T> Arrived(const Base::Task<std::shared_ptr<T>>& request, const char* path) {
    // Checked before the result is read, so a failed load reports its own exception and not a
    // missing asset.
    if (request.IsFaulted()) std::rethrow_exception(request.Exception());
    return StartupSteps::Require(request.Result(), path);
}
}  // namespace

void InitUITask::SetContext(const Mirel::Initialize::TaskPtr& context) {
    if (!context) return;
    if (auto services = std::dynamic_pointer_cast<CreateServicesTask>(context)) {
        _servicesContext = services;
        return;
    }
    Engine::Debug::LogError(Base::Format("Unhandled task type {0}", StartupSteps::TypeName(*context)));
}

Base::Routine InitUITask::DoStart() {
    StartupNeighbours& neighbours = StartupNeighbours::Current();
    Vitrel::Services& services = *_servicesContext->Services();

    _canvas = neighbours.MainUICanvasTransform();

    // Requested in this order; the answers are taken in the same order, so
    // the UI data is there before the actions context reads its handler.
    Base::Task<std::shared_ptr<IUIResourcesProvider>> providerRequest = neighbours.RequestUIResourcesProvider();
    Base::Task<std::shared_ptr<IUIResources>> resourcesRequest = neighbours.RequestUIResources();

    // services.UpdateProvider comes from InitComponentsTask, which therefore has to run before
    // this task.
    services.UpdateProvider->StartCoroutine(InitialiseGlyphs(m_inputGlyphHandlerInitialised,
                                                             neighbours.RequestInputGlyphHandler(),
                                                             services.UpdateProvider));

    _uiManager = neighbours.CreateUIManager(services.InputManager ? services.InputManager->InputProvider() : nullptr,
                                            services.GameplayProgression.get(), services.LeaderboardsService.get(),
                                            _servicesContext->Services());

    Base::Task<std::shared_ptr<IUIData>> dataRequest = neighbours.RequestUIData();
    Base::Task<std::shared_ptr<IUIActionsContext>> contextRequest = neighbours.RequestUIActionsContext();

    // Each answer is taken once, because the member it fills closes its branch on later passes.
    // When everything is ready on the first pass, the loop ends without waiting a frame.
    while (true) {
        if (!_uiResourcesProvider && providerRequest.IsCompleted())
            _uiResourcesProvider = Arrived(providerRequest, UI_RESOURCES_PROVIDER);
        if (!_uiResources && resourcesRequest.IsCompleted()) _uiResources = Arrived(resourcesRequest, UI_RESOURCES);
        if (_uiResourcesProvider && _uiResources && !m_resourcesGiven) {
            _uiResourcesProvider->SetResources(_uiResources);
            m_resourcesGiven = true;
        }
        if (!_uIData && dataRequest.IsCompleted()) {
            _uIData = Arrived(dataRequest, UI_DATA);
            _uiManager->Init(_uIData, _canvas);
        }
        // If the context arrives in frame 3 and the data in frame 5, both are handled in frame 5:
        // the branch above sets _uIData and this one reads it in the same pass.
        if (_uIData && !_uiActionsContext && contextRequest.IsCompleted()) {
            _uiActionsContext = Arrived(contextRequest, UI_ACTIONS_CONTEXT);
            _uiActionsContext->SetUiManager(_uiManager.get(), _uIData->DeepLinkingHandler());
            _uiActionsContext->SetCoroutineProvider(services.UpdateProvider);
            _uiActionsContext->SetSettingSaver(services.SettingsSaver.get());
            services.UIManager = _uiManager;
        }
        // InitTask::Run steps only the task's own routine, so a glyph failure has to be rethrown
        // here to become the task's error.
        if (m_inputGlyphHandlerInitialised->failure) std::rethrow_exception(m_inputGlyphHandlerInitialised->failure);
        if (_uiActionsContext && _uiResources && _uiResourcesProvider && _uIData &&
            m_inputGlyphHandlerInitialised->initialised)
            break;
        co_yield Base::NextFrame{};
    }
}

// Static and taking its arguments by value, so the coroutine frame holds what it needs and does
// not touch the task object.
Base::Routine InitUITask::InitialiseGlyphs(std::shared_ptr<GlyphStep> step,
                                           Base::Task<std::shared_ptr<IInputGlyphHandler>> request,
                                           Mirel::Common::IUpdateProvider* updateProvider) {
    while (!request.IsCompleted()) co_yield Base::NextFrame{};
    // A failure is handed to the task's routine to report.
    try {
        std::shared_ptr<IInputGlyphHandler> handler = Arrived(request, INPUT_GLYPH_HANDLER);
        handler->Initialise(*updateProvider);
        // Set last, so it is true only once Initialise has returned.
        step->initialised = true;
    } catch (...) {
        step->failure = std::current_exception();
    }
}

}  // namespace Vitrel
