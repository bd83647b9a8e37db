#pragma once
// The whole world again from its first level with fresh credits: time runs
// again and the restart sound plays.
#include <memory>

#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class RestartWorldAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<Audio::AudioControllerProvider> _audioControllerProvider;
};

}  // namespace Vitrel::UI::Actions
