#pragma once
// Start-up task: loads the UI content (resources, the UI data, the actions
// context, the input glyphs), builds the screen manager under the main UI
// canvas and hands it to the actions context.
#include <exception>
#include <memory>

#include "shell/startup/CreateServicesTask.h"

namespace Engine {
class Transform;
}

namespace Vitrel {

class InitUITask : public Mirel::Initialize::InitTask, public Mirel::Initialize::IContextable {
public:
    static constexpr const char* UI_RESOURCES_PROVIDER = "UI/Data/UIResourcesProvider";
    static constexpr const char* UI_RESOURCES = "UI/Data/UIResources";
    static constexpr const char* INPUT_GLYPH_HANDLER = "InputSystem/InputGlyphHandler";
    static constexpr const char* UI_DATA = "UI/Data/UIData";
    static constexpr const char* UI_ACTIONS_CONTEXT = "UI/ActionsContext";

    int Weight() override { return 1; }
    float Progress() override { return 1.0f; }
    // Takes the create-services task; any other class is an authoring error, logged.
    void SetContext(const Mirel::Initialize::TaskPtr& context) override;

    // Read by the gameplay task.
    const std::shared_ptr<IUIData>& UIData() const { return _uIData; }

protected:
    Base::Routine DoStart() override;

private:
    // The glyph step runs on the update provider beside the task's routine
    // and may outlive the task; what it reports back is shared.
    struct GlyphStep {
        bool initialised = false;
        std::exception_ptr failure;
    };
    static Base::Routine InitialiseGlyphs(std::shared_ptr<GlyphStep> step,
                                          Base::Task<std::shared_ptr<IInputGlyphHandler>> request,
                                          Mirel::Common::IUpdateProvider* updateProvider);

    std::shared_ptr<CreateServicesTask> _servicesContext;
    std::shared_ptr<IUIData> _uIData;
    Engine::Transform* _canvas = nullptr;
    std::shared_ptr<IUIResourcesProvider> _uiResourcesProvider;
    std::shared_ptr<IUIResources> _uiResources;
    std::shared_ptr<IUIActionsContext> _uiActionsContext;
    std::shared_ptr<GlyphStep> m_inputGlyphHandlerInitialised = std::make_shared<GlyphStep>();
    bool m_resourcesGiven = false;
    std::shared_ptr<IUIManager> _uiManager;
};

}  // namespace Vitrel
