#pragma once
// The first-generation screen shown over the end of a run (after the tally
// or while the continue countdown runs): two hints, and the players'
// Submit, Cancel, Restart and Pause turned into the content's lists while
// the screen is active.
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

class GameOverCountUI final
    : public Engine::Cloneable<GameOverCountUI, Mirel::UI::UIController<Data::Content::UIContentData, UIContext>> {
public:
    // Authored.
    Engine::Ref<Components::Hint> _leftHint;
    Engine::Ref<Components::Hint> _rightHint;

    GameOverCountUI() = default;
    // Copies the authored fields; the copy listens to nothing.
    GameOverCountUI(const GameOverCountUI& other)
        : Cloneable(other), _leftHint(other._leftHint), _rightHint(other._rightHint) {}

    void Activate() override;
    void Deactivate(Mirel::UI::Data::DeactivateMode) override { m_route.Unsubscribe(); }

protected:
    void OnIniting(std::shared_ptr<Data::Content::UIContentData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override { _input = context ? context->UIInput() : nullptr; }
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override { m_route.Unsubscribe(); }

private:
    using Content = Data::Content::UIContentData;

    IUIInput* _input = nullptr;
    ContentInputRoute m_route{{{&IUIInput::Submit, &Content::Submit},
                               {&IUIInput::Cancel, &Content::Cancel},
                               {&IUIInput::Restart, &Content::Restart},
                               {&IUIInput::Pause, &Content::Pause}}};
};

}  // namespace Vitrel::UI
