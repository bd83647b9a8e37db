#include "ui/screens/actions/StartGameAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "shell/visuals/SceneObjects.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/IAnimatedBack.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

using Corvane::Core::Log;

bool StartGameAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    UIActionsContext& context = RequireContext(*this, "StartGameAction");
    Mirel::UI::IUIManager& manager = RequireManager(*this, "StartGameAction");

    // A new background every run; an earlier one is left where it is. A
    // template without a background is reported and the context keeps the
    // one it had, so the title screen still opens.
    if (!_animatedBack || !_animatedBack->root()) {
        Log::Error(LogID::UI(), "StartGameAction: no animated background template");
    } else {
        Engine::GameObject* back = SceneObjects::InstantiateInParent(_animatedBack->root(), nullptr, true);
        if (auto* animated = back->GetComponent<IAnimatedBack>())
            context.SetAnimatedBack(animated);
        else
            Log::Error(LogID::UI(), "StartGameAction: the background template {0} carries no animated background",
                       _animatedBack->root()->name());
    }
    manager.Push(Data::UIIdConverter::ToId(Data::VitrelUIId::Start), _startUIData);
    return true;
}

void StartGameAction::RegisterContentType() {
    Engine::ContentType<StartGameAction>("Vitrel.UI.Actions.StartGameAction")
        .Base<AbstractUIAction>()
        .Field("_startUIData", &StartGameAction::_startUIData)
        .Field("_animatedBack", &StartGameAction::_animatedBack);
}

}  // namespace Vitrel::UI::Actions
