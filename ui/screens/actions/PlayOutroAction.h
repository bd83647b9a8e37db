#pragma once
// The outro after the last story world: the cinematic plays with its music
// for 35 s of game time and then stops. Whenever its object goes, Stopped
// tells the world-end displays whether to go on (false) or not (true,
// skipped to the menu).
#include <memory>

#include "base/Event.h"
#include "engine/content/Template.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "gameplay/entities/effects/Cinematic.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class StopOutroAction;

class PlayOutroAction final : public AbstractUIAction {
public:
    static constexpr float kWaitSeconds = 35.0f;

    // The argument is dontContinueExecution.
    Base::Event<bool> Stopped;

    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    ~PlayOutroAction() override;

    static void RegisterContentType();

private:
    Base::Routine WaitThenStop();
    void CinematicOnDestroyed(bool needBreakActionPipeline);

    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    std::shared_ptr<Engine::Template> _cinematic;
    std::shared_ptr<StopOutroAction> _stopOutroAction;
    std::shared_ptr<AbstractUIAction> _preAction;

    Engine::Coroutine _worldRoutine;
    Engine::Ref<Gameplay::Cinematic2> _cinematicInstance;
};

}  // namespace Vitrel::UI::Actions
