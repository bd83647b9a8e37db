#pragma once
// The play HUD's centred label. On every built level it shows the world and
// level names and then starts play; other code shows short callouts on it
// (lives lost, time up, game over, a blocked world) through ShowSequence and
// waits for them. A sequence cut short by the menus taking input (UI mode)
// leaves the label shown for whatever screen comes next.
#include <functional>
#include <string>

#include "engine/runtime/Ref.h"
#include "gameplay/entities/HUDLevelLabelUI.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class Animation;
class GameObject;
}  // namespace Engine

namespace Vitrel {
class IInputManager;
}

namespace Vitrel::Gameplay {
class WorldProgressController;
}

namespace Vitrel::UI {

class VitrelLocaliseSmartText;

class HUDLevelLabelUI final : public Engine::Cloneable<HUDLevelLabelUI, AHUDElement>,
                              public Gameplay::HUDLevelLabelUI {
public:
    // Shows the labels (localisation keys; empty leaves a line out), plays
    // the one- or two-line clip and waits for it; then hides the label, or,
    // when cancelled, runs `onCancelled` and leaves it shown. The routine
    // ends at once, counting as cancelled, if the element goes meanwhile.
    Base::Routine ShowSequence(std::string mainLabel1, std::string mainLabel2, std::string subLabel,
                               std::function<void()> onCancelled) override;
    // Starts the start label of the level just built.
    void ShowStartLevelSequence();
    // The label is gone or the menus have input.
    bool CheckCancellation() const;
    // An empty key switches the line's text off.
    static void SetLabel(VitrelLocaliseSmartText* label, const std::string& key, bool upperCase = false);

    void Start() override;

    static void RegisterContentType();

    Engine::Ref<Engine::GameObject> m_container;
    Engine::Ref<Engine::Animation> m_animation;
    Engine::Ref<VitrelLocaliseSmartText> m_mainLabel1;
    Engine::Ref<VitrelLocaliseSmartText> m_mainLabel2;
    Engine::Ref<VitrelLocaliseSmartText> m_subLabel;
    std::string m_singleLabelAnimation = "LabelSingle";
    std::string m_doubleLabelAnimation = "LabelDouble";

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    Base::Routine ShowStartLevelRoutine();
    Base::Action LevelCreatedHandler() { return Base::Action(this, &HUDLevelLabelUI::ShowStartLevelSequence); }

    Engine::Ref<HUDMainCanvas> m_hudMain;
    Gameplay::WorldProgressController* m_worldProgressController = nullptr;
    IInputManager* m_inputManager = nullptr;
};

}  // namespace Vitrel::UI
