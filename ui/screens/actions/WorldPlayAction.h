#pragma once
// Starts a world from a menu: the session builds it, the start sound plays
// and the menu background hides. The world keeps the stop action as its
// stop-gameplay callback.
#include <memory>

#include "gameplay/data/GameMode.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class WorldPlayAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<AbstractUIAction> _stopAction;
    Gameplay::GameMode _gameMode = Gameplay::GameMode::Classic;
    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    int _worldIndex = 0;
};

}  // namespace Vitrel::UI::Actions
