#pragma once
// Ends the intro: its object goes (when there is one), the restart sound
// plays and the intro music stops.
#include <memory>

#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class StopIntroAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
};

}  // namespace Vitrel::UI::Actions
