/*
 * Slides the mask and the fill by equal and opposite offsets, and drives the pulse through
 * animator triggers.
 */
#include "ui/menus/widgets/ProgressBar.h"

namespace Vitrel::UI {

void ProgressBar::SetProgress(float progress) {
    if (_mask && _fill) {
        // At progress 0.25 and a fill width of 200, a is 150: the mask goes to -150 and the fill
        // to 150. At 1 both sit at 0.
        const float a = (1.0f - progress) * _fill->rect().width;
        _mask->SetAnchoredPosition({-a, 0.0f});
        _fill->SetAnchoredPosition({a, 0.0f});
    }
    if (progress >= 1.0f) StartPulse();
}

void ProgressBar::StartPulse() {
    if (_animator) _animator->SetTrigger("Pulse");
}

void ProgressBar::StopPulse() {
    if (_animator) _animator->SetTrigger("Stop");
}

}  // namespace Vitrel::UI
