#pragma once
// The UI data's way to the first-generation HUD's banner: the HUD binds it
// to each world's label, and the end-of-world flow shows its messages
// through it and hears when they are over.
#include <cstdint>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::Gameplay::Levels {
class WorldProgressController;
}

namespace Vitrel::Resources {
class LevelLabel;
}

namespace Vitrel::UI::Actions {

class LevelLabelDisplayAction final : public AbstractUIAction {
public:
    // Binds the world's label and forwards its three events.
    void Init(Gameplay::Levels::WorldProgressController* progressController, Resources::LevelLabel* levelLabel);
    void ClearActions();
    void ShowMessage(const std::string& localeKey);
    // The sequences' lengths in seconds; 0 without a label.
    float ShowGameOverLivesLost(const std::string& livesLostLocalKey);
    float ShowGameOverScores(const std::string& livesLostLocalKey, const std::string& scoreLocalKey, int64_t scores);
    void HideGameOverScores(bool immediately);
    // Does nothing, on every platform.
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override { return true; }

    static void RegisterContentType();

    Base::Event<> GameOverShowed;
    Base::Event<> GameOverHided;
    Base::Event<> MessageHided;

private:
    void ForwardGameOverShowed() { GameOverShowed.Invoke(); }
    void ForwardGameOverHided() { GameOverHided.Invoke(); }
    void ForwardMessageHided() { MessageHided.Invoke(); }

    Engine::Ref<Resources::LevelLabel> _levelLabel;
};

}  // namespace Vitrel::UI::Actions
