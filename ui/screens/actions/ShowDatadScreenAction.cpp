#include "ui/screens/actions/ShowDatadScreenAction.h"

#include "base/Routine.h"
#include "engine/content/ContentType.h"
#include "shell/frame/IUpdateProvider.h"
#include "ui/screens/actions/ContextServices.h"

namespace Vitrel::UI::Actions {

using Data::UIIdConverter;

namespace {

// The push waits for the end of the frame, so the list that ran the action
// finishes first. The routine keeps its own copies: nothing of the action
// is read after Do returns.
Base::Routine PushAtEndOfFrame(Mirel::UI::IUIManager* manager, Mirel::UI::Data::UIId id,
                               std::shared_ptr<Mirel::UI::Data::IUIScreenData> data) {
    co_yield Base::WaitForEndOfFrame{};
    manager->Push(id, std::move(data));
}

}  // namespace

bool ShowDatadScreenAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    UIActionsContext& context = RequireContext(*this, "ShowDatadScreenAction");
    Mirel::UI::IUIManager& manager = RequireManager(*this, "ShowDatadScreenAction");
    if (!_delayedShow) {
        manager.Push(UIIdConverter::ToId(_screenUI), _data);
        return true;
    }
    RequireMember(context.CoroutineProvider(), "ShowDatadScreenAction", "coroutine provider")
        .StartCoroutine(PushAtEndOfFrame(&manager, UIIdConverter::ToId(_screenUI), _data));
    return true;
}

void ShowDatadScreenAction::RegisterContentType() {
    Engine::ContentType<ShowDatadScreenAction>("Vitrel.UI.Actions.ShowDatadScreenAction")
        .Base<AbstractUIAction>()
        .Field("_screenUI", &ShowDatadScreenAction::_screenUI)
        .Field("_data", &ShowDatadScreenAction::_data)
        .Field("_delayedShow", &ShowDatadScreenAction::_delayedShow);
}

}  // namespace Vitrel::UI::Actions
