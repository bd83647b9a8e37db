#pragma once
// The first-generation HUD's power-up announcement: shows the name of each
// collected power-up in turn. A name that arrives while another shows waits
// until the popup's animation ends (Stop).
#include <deque>
#include <memory>

#include "base/Delegate.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "localisation/IRxLocale.h"

namespace Vitrel::Gameplay {
struct PowerupData;
}

namespace Vitrel::UI {

namespace Actions {
class PowerUpMessageDisplayAction;
class UIActionsContext;
}  // namespace Actions
class LocalizedTextLabel;

class PowerUpPopup final : public Engine::Cloneable<PowerUpPopup>, public Engine::AnimationTarget {
public:
    PowerUpPopup() = default;
    PowerUpPopup(const PowerUpPopup& other)
        : Engine::Cloneable<PowerUpPopup>(other), Engine::AnimationTarget(), _textLabel(other._textLabel),
          m_context(other.m_context) {}

    bool ReadyToShow() const;
    void Init(Actions::PowerUpMessageDisplayAction* action);
    // The end of the show animation: hides this one, shows the next.
    void Stop();
    std::size_t Queued() const { return _delayedMessages.size(); }

    void Awake() override;
    void OnDestroy() override;

    static void RegisterContentType();

    Engine::Ref<LocalizedTextLabel> _textLabel;
    std::shared_ptr<Actions::UIActionsContext> m_context;

private:
    void OnShowMessage(const Gameplay::PowerupData& powerupData);
    void Show(const std::shared_ptr<Mirel::Localization::IRxLocale>& locale);

    std::deque<std::shared_ptr<Mirel::Localization::IRxLocale>> _delayedMessages;
    Base::Delegate<void(const Gameplay::PowerupData&)> m_handler;
    // A shared asset of the UI data, which outlives every HUD.
    Actions::PowerUpMessageDisplayAction* m_action = nullptr;
};

}  // namespace Vitrel::UI
