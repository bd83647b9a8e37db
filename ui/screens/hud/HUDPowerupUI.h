#pragma once
// The play HUD's picked power-up message: each pick's name shows through
// the message clip; picks that arrive while it plays wait their turn. In
// the timed and endless modes only the extra-ball and power picks are
// announced (the endless timer shows the others).
#include <deque>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class Animation;
}

namespace Vitrel::Gameplay {
class PowerupData;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

namespace Actions {
class PowerUpMessageDisplayAction;
}
class VitrelLocaliseSmartText;

class HUDPowerupUI final : public Engine::Cloneable<HUDPowerupUI, AHUDElement> {
public:
    void OnShowMessage(const Gameplay::PowerupData& powerupData);
    // The authored message clip calls this when it ends.
    void OnAnimationCompleted();
    const std::deque<std::string>& DelayedMessages() const { return m_delayedMessages; }

    void Start() override;
    void OnDestroy() override;

    static void RegisterContentType();

    Engine::Ref<Engine::Animation> m_animation;
    Engine::Ref<VitrelLocaliseSmartText> m_smartText;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void RestPose();
    void Show(const std::string& label);

    Gameplay::WorldProgressController* m_worldProgressController = nullptr;
    Actions::PowerUpMessageDisplayAction* m_powerUpMessageDisplay = nullptr;
    std::deque<std::string> m_delayedMessages;
};

}  // namespace Vitrel::UI
