/*
 * Keeps a copy of the latest power-up and raises it to listeners; ShowMessage stores it and then
 * goes through the same Do as a generic action call.
 */
#include "ui/screens/hud/PowerUpMessageDisplayAction.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Actions {

void PowerUpMessageDisplayAction::ShowMessage(const Gameplay::PowerupData& powerupData) {
    m_powerupData = powerupData;
    m_hasPowerup = true;
    Do(nullptr);
}

// Ignores the item data. True means only that the platform check passed: before the first
// ShowMessage nothing is raised.
bool PowerUpMessageDisplayAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    if (m_hasPowerup && OnShowMessage.HasHandlers()) OnShowMessage.Invoke(m_powerupData);
    return true;
}

void PowerUpMessageDisplayAction::RegisterContentType() {
    Engine::ContentType<PowerUpMessageDisplayAction>("Vitrel.UI.Actions.PowerUpMessageDisplayAction")
        .Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
