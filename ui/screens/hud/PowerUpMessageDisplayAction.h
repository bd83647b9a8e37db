#pragma once
// Announces each collected power-up to whatever HUD part listens: the bat
// hands it the power-up after its effect is applied.
#include <memory>

#include "base/Event.h"
#include "gameplay/entities/PowerUpMessageDisplayAction.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class PowerUpMessageDisplayAction final : public AbstractUIAction, public Gameplay::PowerUpMessageDisplayAction {
public:
    void ShowMessage(const Gameplay::PowerupData& powerupData) override;
    // Raises OnShowMessage with the last power-up; false off this platform.
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    const Gameplay::PowerupData* LastPowerup() const { return m_hasPowerup ? &m_powerupData : nullptr; }

    static void RegisterContentType();

    Base::Event<const Gameplay::PowerupData&> OnShowMessage;

private:
    Gameplay::PowerupData m_powerupData;
    bool m_hasPowerup = false;
};

}  // namespace Vitrel::UI::Actions
