/*
 * Ends the outro and gives the view back to the world: the outro object is destroyed first, then
 * the world's visual is made active, then the sounds change over. A missing world, visual or audio
 * controller skips just its own step.
 */
#include "ui/screens/actions/StopOutroAction.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "ui/screens/actions/CinematicObjects.h"

namespace Vitrel::UI::Actions {

bool StopOutroAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    // False marks the ordinary end of the outro; StopCinematicAndExitToMenu passes true when the
    // player leaves it early.
    DestroyOutro(false);
    // The world-end displays hid the world for the outro.
    if (auto* world = Engine::FindObjectOfType<Gameplay::WorldMono>(true))
        if (Gameplay::WorldVisual* visual = world->WorldVisual()) visual->gameObject()->SetActive(true);
    if (Audio::IAudioController* audio = _audioProvider ? _audioProvider->Controller() : nullptr) {
        audio->Play(Audio::AudioId::UIGAMEOVERCOMPLETELY, false, 1.0f);
        audio->Stop(Audio::AudioId::Cinematics002, 0.0f);
    }
    return true;
}

void StopOutroAction::RegisterContentType() {
    Engine::ContentType<StopOutroAction>("Vitrel.UI.Actions.StopOutroAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &StopOutroAction::_audioProvider);
}

}  // namespace Vitrel::UI::Actions
