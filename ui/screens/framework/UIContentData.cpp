/*
 * Runs the authored action lists of a screen's content and supplies its message text. The header's
 * runners, such as Submit and Cancel, pass their own list to the static Run, so order, empty slots
 * and errors are treated alike for all of them. Text goes through the actions context's Localize
 * with the key held in _text.
 */
#include "ui/screens/framework/UIContentData.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/IUIItemDataContent.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI::Data::Content {

void UIContentData::Run(const ActionList& actions) {
    // A copy: an action may change the list it runs from (authoring tools,
    // tests); the walk goes over the list as it stood.
    const ActionList walk = actions;
    // The copied pointers also keep each action alive until the walk ends, even if one of them
    // clears the original list.
    for (const auto& action : walk)
        if (action) action->Do(nullptr);
}

std::shared_ptr<Mirel::Localization::IRxLocale> UIContentData::Text() const {
    // Only a log entry, not an exit: the null context goes on to Localize, which accepts it.
    if (!_uiContext)
        Corvane::Core::Log::Error(LogID::UI(), "Undefined uicontext for label {0} of {1}", _text, name());
    return Actions::UIActionsContext::Localize(_uiContext.get(), _text);
}

void UIContentData::Register() {
    // Each name is tied to one member here, so a new authored member needs its own line.
    Engine::ContentType<UIContentData>("Vitrel.UI.Data.Content.UIContentData")
        .Field("_uiContext", &UIContentData::_uiContext)
        .Field("_uiResources", &UIContentData::_uiResources)
        .Field("_leftHint", &UIContentData::_leftHint)
        .Field("_rightHint", &UIContentData::_rightHint)
        .Field("_text", &UIContentData::_text)
        .Field("m_allowAllPlayerInput", &UIContentData::m_allowAllPlayerInput)
        .Field("SubmitActions", &UIContentData::SubmitActions)
        .Field("CancelActions", &UIContentData::CancelActions)
        .Field("BackButtonActions", &UIContentData::BackButtonActions)
        .Field("PauseActions", &UIContentData::PauseActions)
        .Field("OnInitActions", &UIContentData::OnInitActions)
        .Field("AfterShowActions", &UIContentData::AfterShowActions)
        .Field("RestartActions", &UIContentData::RestartActions);
}

}  // namespace Vitrel::UI::Data::Content
