#pragma once
// A menu sound of an item or content: played once at pitch 1 through the
// actions context's audio controller. Before the audio start-up has filled
// the context, or with no context, nothing plays.
#include "shell/audio/AudioEventId.h"

namespace Vitrel::UI::Actions {
class UIActionsContext;
}

namespace Vitrel::UI::Data {

void PlayUISound(const Actions::UIActionsContext* context, Audio::AudioEventId id);

}  // namespace Vitrel::UI::Data
