/*
 * Answers both queries with bit tests, one on player 0's recorded input kinds and one on the
 * layout's sets of allowed controls.
 */
#include "input/TouchInputLayout.h"

#include "input/InputManager.h"

namespace Vitrel::Input {

bool TouchInputLayout::ShowTouchInput() {
    const auto found = InputManager::LastActiveInputType.find(0);
    if (found == InputManager::LastActiveInputType.end()) return false;
    const auto types = static_cast<int32_t>(found->second);
    return (types & static_cast<int32_t>(ActiveInputType::Pointer)) != 0 &&
           (types & static_cast<int32_t>(ActiveInputType::Keyboard)) == 0;
}

bool TouchInputLayout::EvaluateActiveState(InputControls controls) const {
    const auto c = static_cast<int32_t>(controls);
    // The two sets are tested separately: controls 9 pass when one set holds only 1 and the other
    // only 8.
    return (c & static_cast<int32_t>(m_levelInputActiveFlags)) != 0 &&
           (c & static_cast<int32_t>(m_tutorialInputActiveFlags)) != 0;
}

}  // namespace Vitrel::Input
