#pragma once
// The message popup over play: game time stops while it is up, its show and
// hide animations run on unscaled time, the right-hand hint fades, and the
// rest of the game hears through two static events when a popup shows and
// when it is dismissed. Cancel does what submit does.
#include <string>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "gameplay/entities/PopupInGameScreenEvents.h"
#include "ui/menus/popups/PopupScreen.h"
#include "ui/menus/widgets/TimeScaleIndependentAnimation.h"

namespace Vitrel::Gameplay {
class GameplaySessionController;
}

namespace Vitrel::UI {

class PopupInGameScreen final : public Engine::Cloneable<PopupInGameScreen, PopupScreen> {
public:
    static constexpr float kHintFadeSeconds = 0.5f;

    // The events play listens to, declared below play so it need not see
    // the screens; these are the same two events.
    static inline Base::Event<>& OnPopupShowing = Gameplay::PopupInGameScreenEvents::OnPopupShowing;
    static inline Base::Event<>& OnPopupDismissed = Gameplay::PopupInGameScreenEvents::OnPopupDismissed;

    // Authored.
    Engine::Ref<TimeScaleIndependentAnimation> m_animation;
    std::string m_showAnimation;
    std::string m_hideAnimation;

    bool WorldEnded() const { return m_worldEnded; }
    void OnWorldEnded() { m_worldEnded = true; }
    void OnDestroy() override;

protected:
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void DoAction(const std::string& name) override;
    void OnCancel() override { OnSubmit(); }

private:
    Gameplay::GameplaySessionController* Session() const;
    // Plays `state` and waits frame by frame while it runs.
    Base::Routine PlayAndWait(std::string state);
    void UnsubscribeWorldEnded();

    bool m_worldEnded = false;
    Gameplay::GameplaySessionController* m_session = nullptr;
};

}  // namespace Vitrel::UI
