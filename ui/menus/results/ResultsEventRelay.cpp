/*
 * Passes two named animation events on to the results screen, resolving the reference at each
 * event so that a missing screen is skipped.
 */
#include "ui/menus/results/ResultsEventRelay.h"

#include "ui/menus/results/ResultsScreen.h"

namespace Vitrel::UI {

void ResultsEventRelay::Awake() {
    RegisterAnimationEvent("DecrementCreditNumber", [this] {
        if (ResultsScreen* screen = m_screen.get()) screen->DecrementCreditNumber();
    });
    RegisterAnimationEvent("DrainComplete", [this] {
        if (ResultsScreen* screen = m_screen.get()) screen->DrainComplete();
    });
}

}  // namespace Vitrel::UI
