#pragma once
// The skip button of a cinematic: leaving the intro goes back to the menu
// (the first world never starts); leaving the outro ends it so that nothing
// follows it.
#include <memory>

#include "shell/audio/IAudioController.h"
#include "ui/screens/actions/CinematicType.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

class StopCinematicAndExitToMenu final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    Data::VitrelUIId _targetUI = Data::VitrelUIId::MainMenu;
    CinematicType _cinematicType = CinematicType::Intro;
};

}  // namespace Vitrel::UI::Actions
