/*
 * Looks the audio controller up through the context on each call, so a sound requested after the
 * context is filled plays without further set-up.
 */
#include "ui/screens/data/UISound.h"

#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI::Data {

void PlayUISound(const Actions::UIActionsContext* context, Audio::AudioEventId id) {
    if (Audio::IAudioController* audio = context ? context->AudioController() : nullptr)
        audio->PlayEvent(id, false, 1.0f);
}

}  // namespace Vitrel::UI::Data
