#pragma once
// Ends the running world and goes back to the menus: time runs again, the
// menu background shows, the menu music plays, a second player's devices
// are let go and the screen stack is cleared down to the target screen.
#include <memory>

#include "shell/audio/AudioId.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

class WorldStopAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    Audio::AudioId _music = Audio::AudioId::None;
    Data::VitrelUIId _targetUI = Data::VitrelUIId::Start;
};

}  // namespace Vitrel::UI::Actions
