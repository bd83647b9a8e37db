#pragma once
// A bare screen with two button hints: while active, the players' Submit,
// Cancel and Pause run the content's lists.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Ref.h"
#include "shell/startup/IUIInput.h"
#include "ui/menus/firstgen/ContentInputRoute.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/framework/UIContentData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::UI {

class EmptyScreenWithHints final
    : public Engine::Cloneable<EmptyScreenWithHints,
                               Mirel::UI::UIController<Data::Content::UIContentData, UIContext>> {
public:
    // Authored.
    Engine::Ref<Components::Hint> _rightHint;
    Engine::Ref<Components::Hint> _leftHint;

    EmptyScreenWithHints() = default;
    // Copies the authored fields; the copy listens to nothing.
    EmptyScreenWithHints(const EmptyScreenWithHints& other)
        : Cloneable(other), _rightHint(other._rightHint), _leftHint(other._leftHint) {}

    void Activate() override;
    void Deactivate(Mirel::UI::Data::DeactivateMode) override { m_route.Unsubscribe(); }

protected:
    void OnIniting(std::shared_ptr<Data::Content::UIContentData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override {
        _input = context ? context->InputPlayerOne() : nullptr;
    }
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override { m_route.Unsubscribe(); }

private:
    using Content = Data::Content::UIContentData;

    IUIInput* _input = nullptr;
    ContentInputRoute m_route{
        {{&IUIInput::Submit, &Content::Submit}, {&IUIInput::Cancel, &Content::Cancel}, {&IUIInput::Pause, &Content::Pause}}};
};

}  // namespace Vitrel::UI
