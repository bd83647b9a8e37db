#pragma once
// The content of one screen: its texts, hints and header, and the ordered
// action lists its buttons and input events run. Screens never decide what
// a press does; they call one of these runners, which walks the authored
// list. Concrete contents add the entries and the selection.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "localisation/LocalisedValue.h"
#include "ui/screens/framework/IUIContentData.h"

namespace Vitrel::UI::Actions {
class AbstractUIAction;
class UIActionsContext;
}  // namespace Vitrel::UI::Actions
namespace Vitrel::Resources {
class UIResourcesProvider;
}

namespace Vitrel::UI::Data::Content {

class UIContentData : public Engine::DataAsset, public IUIContentData {
public:
    using ActionList = std::vector<std::shared_ptr<Actions::AbstractUIAction>>;

    // Runs a list front to back, skipping empty slots, calling Do without
    // item data and ignoring the results. An error raised by an action ends
    // the walk and reaches the caller.
    static void Run(const ActionList& actions);

    const std::shared_ptr<Actions::UIActionsContext>& UIContext() const { return _uiContext; }
    const std::string& TextField() const { return _text; }
    void SetTextField(std::string text) { _text = std::move(text); }
    bool AllowAllPlayerInput() const { return m_allowAllPlayerInput; }
    Corvane::Localisation::LocalisedValue LocalisedText() const { return _text; }

    // The message as a reactive string through the actions context. Content
    // without a context logs it and still answers the translation.
    std::shared_ptr<Mirel::Localization::IRxLocale> Text() const override;

    std::shared_ptr<IUIItemData> LeftHint() const override { return _leftHint; }
    std::shared_ptr<IUIItemData> RightHint() const override { return _rightHint; }

    void Submit() override { Run(SubmitActions); }
    void Cancel() override { Run(CancelActions); }
    void Pause() override { Run(PauseActions); }
    void Init() { Run(OnInitActions); }
    void AfterShow() { Run(AfterShowActions); }
    void BackButton() { Run(BackButtonActions); }
    void Restart() { Run(RestartActions); }

    ActionList SubmitActions;
    ActionList CancelActions;
    ActionList BackButtonActions;
    ActionList PauseActions;
    ActionList OnInitActions;
    ActionList AfterShowActions;
    ActionList RestartActions;

    // The authored members every content class shares; concrete classes
    // name this as their base.
    static void Register();

protected:
    std::shared_ptr<Actions::UIActionsContext> _uiContext;
    std::shared_ptr<Resources::UIResourcesProvider> _uiResources;
    // Either may be empty: the screen shows no hint there.
    std::shared_ptr<IUIItemData> _leftHint;
    std::shared_ptr<IUIItemData> _rightHint;
    std::string _text;
    bool m_allowAllPlayerInput = false;
};

}  // namespace Vitrel::UI::Data::Content
