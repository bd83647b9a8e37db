#pragma once
// The base of the thin first-generation screens that show a left and a
// right hint and, while active, turn menu input into the content's lists.
// Each screen names its routes and which of the context's inputs it takes.
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Ref.h"
#include "shell/startup/IUIInput.h"
#include "ui/menus/firstgen/ContentInputRoute.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/framework/UIContentData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::UI {

class HintsOnlyScreen : public Mirel::UI::UIController<Data::Content::UIContentData, UIContext> {
public:
    // Authored.
    Engine::Ref<Components::Hint> _leftHint;
    Engine::Ref<Components::Hint> _rightHint;

    void Activate() override;
    // Any mode: a modal screen over it silences it until it is activated again.
    void Deactivate(Mirel::UI::Data::DeactivateMode) override { m_route.Unsubscribe(); }

protected:
    using Content = Data::Content::UIContentData;
    enum class InputSource { UIInput, PlayerOne };

    HintsOnlyScreen(std::vector<ContentInputRoute::Route> routes, InputSource source)
        : m_route(std::move(routes)), m_source(source) {}
    // Copies the authored fields and the routes; the copy listens to nothing.
    HintsOnlyScreen(const HintsOnlyScreen& other)
        : UIController(other), _leftHint(other._leftHint), _rightHint(other._rightHint), m_route(other.m_route),
          m_source(other.m_source) {}

    void OnIniting(std::shared_ptr<Content> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override { m_route.Unsubscribe(); }

private:
    IUIInput* _input = nullptr;
    ContentInputRoute m_route;
    InputSource m_source;
};

}  // namespace Vitrel::UI
