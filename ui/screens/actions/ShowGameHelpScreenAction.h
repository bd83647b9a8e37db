#pragma once
// The level-start help of the first classic world. Its showing is not
// connected: Do does nothing, and Init only keeps what a connected help
// would need while help screens remain unseen.
#include <memory>
#include <vector>

#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel {
class ITimeController;
}
namespace Vitrel::Gameplay {
class GameplayProgressionData;
namespace Levels {
class WorldProgressController;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI::Actions {

class ShowGameHelpScreenAction final : public AbstractUIAction {
public:
    // No platform gate: nothing to gate.
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override { return true; }
    // Called by the HUDs when a world binds them.
    void Init(Gameplay::Levels::WorldProgressController* progressController, ITimeController* timeController);

    Gameplay::Levels::WorldProgressController* ProgressController() const { return _progressController; }

    static void RegisterContentType();

private:
    std::vector<std::shared_ptr<Data::UIViewData>> _helpScreensDatas;
    std::shared_ptr<Data::UIViewData> _networkDisconnectData;

    Gameplay::Levels::WorldProgressController* _progressController = nullptr;
    ITimeController* _timeController = nullptr;
    std::shared_ptr<Gameplay::GameplayProgressionData> _progressionData;
};

}  // namespace Vitrel::UI::Actions
