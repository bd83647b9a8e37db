#pragma once
// Tells play when an in-game pop-up screen opens and closes, so launches can
// wait behind it. The pop-up screens sit far above play and raise these;
// with no pop-up screen nothing is ever raised.
#include "base/Event.h"

namespace Vitrel::Gameplay {

struct PopupInGameScreenEvents {
    static inline Base::Event<> OnPopupShowing;
    static inline Base::Event<> OnPopupDismissed;
};

}  // namespace Vitrel::Gameplay
