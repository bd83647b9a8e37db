#pragma once
// The first-generation screen shown over the end of a run (after the tally
// or while the continue countdown runs): two hints, and the players'
// Submit, Cancel, Restart and Pause turned into the content's lists while
// the screen is active.
#include "ui/menus/firstgen/HintsOnlyScreen.h"

namespace Vitrel::UI {

class GameOverCountUI final : public Engine::Cloneable<GameOverCountUI, HintsOnlyScreen> {
public:
    GameOverCountUI()
        : Cloneable({{&IUIInput::Submit, &Content::Submit},
                     {&IUIInput::Cancel, &Content::Cancel},
                     {&IUIInput::Restart, &Content::Restart},
                     {&IUIInput::Pause, &Content::Pause}},
                    InputSource::UIInput) {}
    GameOverCountUI(const GameOverCountUI& other) = default;
};

}  // namespace Vitrel::UI
