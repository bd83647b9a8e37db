/*
 * Declares the screen element for the running endless power-up. The AHUDElement hooks bring in the
 * world and switch the level events on and off, and the level handlers attach the kind handler to
 * the current endless level.
 */
#pragma once
// The endless levels' active power-up: its name with a bar that drains
// over ten seconds of game time. Hidden elsewhere and between power-ups.
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityTypes.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class Animation;
class Tween;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Vitrel::Gameplay {
class PowerupsResources;
class WorldProgressController;
namespace Levels {
class EndlessLevelController;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class VitrelLocaliseSmartText;

class HUDPowerupTimerUI final : public Engine::Cloneable<HUDPowerupTimerUI, AHUDElement> {
public:
    // The bar runs on this constant and does not ask the level for the time left, so the two have
    // to agree for the bar to empty on time.
    static constexpr float kBarSeconds = 10.0f;

    void OnLevelStarted();
    void OnLevelEnded();
    void OnPowerupTypeChanged(std::optional<Gameplay::PowerupType> kind);

    void Start() override;
    void OnDestroy() override;

    static void RegisterContentType();

    Engine::Ref<Engine::Animation> m_animation;
    Engine::Ref<VitrelLocaliseSmartText> m_smartText;
    Engine::Ref<Engine::UI::Image> m_timerBar;
    std::string m_showAnim = "PowerupTimerShow";
    // Also supplies the pose the element rests in before anything has been shown.
    std::string m_hideAnim = "PowerupTimerHide";

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void HiddenPose();

    std::shared_ptr<Gameplay::PowerupsResources> m_powerupResources;
    Gameplay::WorldProgressController* m_worldProgressController = nullptr;
    // Borrowed from the progress controller; non-null only while its kind changes are being heard.
    Gameplay::Levels::EndlessLevelController* m_endlessLevelController = nullptr;
    // Kept so that the next kind can stop a drain still under way.
    std::shared_ptr<Engine::Tween> m_barTween;
};

}  // namespace Vitrel::UI
