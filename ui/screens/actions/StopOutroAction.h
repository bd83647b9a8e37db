#pragma once
// Ends the outro: its object goes (when there is one), the world shows
// again, the final game-over sound plays and the outro music stops.
#include <memory>

#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class StopOutroAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
};

}  // namespace Vitrel::UI::Actions
