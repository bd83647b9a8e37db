/*
 * Maps putting the frame on and taking it off to two animator states, both played through
 * PlayState.
 */
#include "ui/menus/widgets/SelectorFrame.h"

#include "core/Log.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

void SelectorFrame::Init() { PlayState("Start"); }

void SelectorFrame::Dispose() { PlayState("End"); }

void SelectorFrame::PlayState(const char* state) {
    Engine::Animator* animator = _animator.get();
    // A frame without an animator logs its object's name and the state asked for, then carries on
    // unanimated.
    if (!animator) {
        Corvane::Core::Log::Warning(Vitrel::LogID::UI(), "SelectorFrame on {0} has no animator to play {1}",
                                    gameObject()->name(), state);
        return;
    }
    animator->Play(state);
}

}  // namespace Vitrel::UI
