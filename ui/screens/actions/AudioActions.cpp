/*
 * Plays one authored sound for each run of an action, at 1.0f, on the controller held by the
 * action's own provider. The three Do methods share one shape: return false where the action is
 * not enabled on the platform, otherwise ask ControllerOf for a controller, play if there is one,
 * and return true. True therefore means that the action was enabled, not that a sound started.
 */
#include "ui/screens/actions/AudioActions.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Actions {

namespace {

// Turns a missing provider and a provider without a controller into the same null, so callers test
// once. The controller is asked for on each run and not stored, so one that appears later is used.
Audio::IAudioController* ControllerOf(const std::shared_ptr<Audio::AudioControllerProvider>& provider) {
    return provider ? provider->Controller() : nullptr;
}

}  // namespace

bool PlayAudioAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    if (Audio::IAudioController* audio = ControllerOf(_audioProvider)) audio->Play(_audio, false, 1.0f);
    return true;
}

bool PlayAudioLoopAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    // The true argument makes the sound loop; PlayAudioAction passes false here.
    if (Audio::IAudioController* audio = ControllerOf(_audioProvider)) audio->Play(_audio, true, 1.0f);
    return true;
}

bool PlayAudioEventAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    if (Audio::IAudioController* audio = ControllerOf(m_audioProvider)) audio->PlayEvent(m_audioEvent, false, 1.0f);
    return true;
}

void PlayAudioAction::RegisterContentType() {
    Engine::ContentType<PlayAudioAction>("Vitrel.UI.Actions.PlayAudioAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &PlayAudioAction::_audioProvider)
        .Field("_audio", &PlayAudioAction::_audio);
}

void PlayAudioLoopAction::RegisterContentType() {
    Engine::ContentType<PlayAudioLoopAction>("Vitrel.UI.Actions.PlayAudioLoopAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &PlayAudioLoopAction::_audioProvider)
        .Field("_audio", &PlayAudioLoopAction::_audio);
}

void PlayAudioEventAction::RegisterContentType() {
    Engine::ContentType<PlayAudioEventAction>("Vitrel.UI.Actions.PlayAudioEventAction")
        .Base<AbstractUIAction>()
        .Field("m_audioProvider", &PlayAudioEventAction::m_audioProvider)
        .Field("m_audioEvent", &PlayAudioEventAction::m_audioEvent);
}

}  // namespace Vitrel::UI::Actions
