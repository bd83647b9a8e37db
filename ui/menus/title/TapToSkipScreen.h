#pragma once
// Lies over something that may be skipped (a cinematic, say). The first
// Submit only fades in a skip hint; a Submit while the hint shows runs the
// content's Submit list. Cancel and Pause run their lists at once.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/startup/IUIInput.h"
#include "ui/screens/data/StartScreenData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::UI {

class TapToSkipScreen final
    : public Engine::Cloneable<TapToSkipScreen,
                               Mirel::UI::UIController<Data::Content::StartScreenData, UIContext>> {
public:
    void Activate() override;
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;

    bool CanSkip() const { return m_canSkip; }
    bool HintRunning() const { return static_cast<bool>(m_showHintRoutine); }

    // Authored.
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    float m_hintFadeDuration = 0.25f;
    float m_hintStayDuration = 1.0f;

protected:
    void OnIniting(std::shared_ptr<Data::Content::StartScreenData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override { return {}; }
    Base::Routine OnHiding() override { return {}; }
    void OnDisposing() override { Unsubscribe(); }

private:
    Base::Routine ShowHintRoutine();
    Base::Routine FadeHint(float alpha);
    void OnSubmit();
    void OnCancel();
    void OnPause();
    void Unsubscribe();

    IUIInput* m_input = nullptr;
    bool m_subscribed = false;
    bool m_canSkip = false;
    Engine::Coroutine m_showHintRoutine;
};

}  // namespace Vitrel::UI
