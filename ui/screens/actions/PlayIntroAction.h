#pragma once
// The intro before the first world: the cinematic plays with its music for
// 30 s of game time, then stops and the world-play actions start the first
// world. An intro whose object goes before then (skipped) starts nothing.
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "gameplay/entities/effects/Cinematic.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class StopIntroAction;

class PlayIntroAction final : public AbstractUIAction {
public:
    static constexpr float kWaitSeconds = 30.0f;

    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    ~PlayIntroAction() override;

    static void RegisterContentType();

private:
    Base::Routine WaitThenPlayWorld();
    void CinematicOnDestroyed();

    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    std::shared_ptr<Engine::Template> _cinematic;
    std::shared_ptr<StopIntroAction> _stopIntroAction;
    std::vector<std::shared_ptr<AbstractUIAction>> _worldPlayActions;

    Engine::Coroutine _worldRoutine;
    Engine::Ref<Gameplay::Cinematic> _cinematicInstance;
};

}  // namespace Vitrel::UI::Actions
