/*
 * Passes the carousel's requests on to the animator and the two arrows, skipping whichever of them
 * is not assigned; it keeps no state of its own.
 */
#include "ui/menus/scrollers/AnimatedSelector.h"

namespace Vitrel::UI::Components {

void AnimatedSelector::PlayStartAnimation() {
    if (_animator) _animator->Play("Start");
}

void AnimatedSelector::PlayEndAnimation() {
    if (_animator) _animator->Play("End");
}

void AnimatedSelector::SetArrowsActivity(bool isLeftArrowActive, bool isRightArrowActive) {
    if (_leftArrow) _leftArrow->SetActive(isLeftArrowActive);
    if (_rightArrow) _rightArrow->SetActive(isRightArrowActive);
}

}  // namespace Vitrel::UI::Components
