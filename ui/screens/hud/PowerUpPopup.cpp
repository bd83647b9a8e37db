/*
 * Uses the object's own active state as the busy flag: a power-up is shown at once while the
 * object is inactive and queued otherwise, and each Stop releases the next. Init has to come
 * first, as it subscribes to the action and hides the object.
 */
#include "ui/screens/hud/PowerUpPopup.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/EntityResources.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/hud/LocalizedTextLabel.h"
#include "ui/screens/hud/PowerUpMessageDisplayAction.h"

namespace Vitrel::UI {

// The animation event drives the queue: nothing else in this class calls Stop.
void PowerUpPopup::Awake() { RegisterAnimationEvent("Stop", [this] { Stop(); }); }

bool PowerUpPopup::ReadyToShow() const { return !gameObject()->activeSelf(); }

void PowerUpPopup::Init(Actions::PowerUpMessageDisplayAction* action) {
    // The old handler is removed before m_handler is overwritten, since afterwards it could no
    // longer be named to the event.
    if (m_action) m_action->OnShowMessage.Remove(m_handler);
    m_action = action;
    // The handler holds a Ref and tests it, so a call that finds the popup gone does nothing.
    Engine::Ref<PowerUpPopup> self(this);
    m_handler = Base::Delegate<void(const Gameplay::PowerupData&)>([self](const Gameplay::PowerupData& data) {
        if (PowerUpPopup* popup = self.get()) popup->OnShowMessage(data);
    });
    if (m_action) m_action->OnShowMessage.Add(m_handler);
    gameObject()->SetActive(false);
}

void PowerUpPopup::OnDestroy() {
    if (m_action) m_action->OnShowMessage.Remove(m_handler);
    m_action = nullptr;
}

void PowerUpPopup::OnShowMessage(const Gameplay::PowerupData& powerupData) {
    auto locale = Actions::UIActionsContext::Localize(m_context.get(), powerupData.Label);
    if (ReadyToShow())
        Show(locale);
    else
        _delayedMessages.push_back(std::move(locale));
}

void PowerUpPopup::Show(const std::shared_ptr<Mirel::Localization::IRxLocale>& locale) {
    gameObject()->SetActive(true);
    if (_textLabel) _textLabel->SetText(locale, "");
}

void PowerUpPopup::Stop() {
    // Hidden even when a name waits; Show turns the object on again within this call. After three
    // quick power-ups, two Stops show the second and third, and the third Stop leaves it hidden.
    gameObject()->SetActive(false);
    if (_delayedMessages.empty()) return;
    auto next = std::move(_delayedMessages.front());
    _delayedMessages.pop_front();
    Show(next);
}

void PowerUpPopup::RegisterContentType() {
    Engine::ContentType<PowerUpPopup>("PowerUpPopup")
        .Field("_textLabel", &PowerUpPopup::_textLabel)
        .Field("m_context", &PowerUpPopup::m_context);
}

}  // namespace Vitrel::UI
