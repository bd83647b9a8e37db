#pragma once
// A bare screen with two button hints: while active, player one's Submit,
// Cancel and Pause run the content's lists.
#include "ui/menus/firstgen/HintsOnlyScreen.h"

namespace Vitrel::UI {

class EmptyScreenWithHints final : public Engine::Cloneable<EmptyScreenWithHints, HintsOnlyScreen> {
public:
    EmptyScreenWithHints()
        : Cloneable({{&IUIInput::Submit, &Content::Submit},
                     {&IUIInput::Cancel, &Content::Cancel},
                     {&IUIInput::Pause, &Content::Pause}},
                    InputSource::PlayerOne) {}
    EmptyScreenWithHints(const EmptyScreenWithHints& other) = default;
};

}  // namespace Vitrel::UI
