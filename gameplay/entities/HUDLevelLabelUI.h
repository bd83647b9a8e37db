#pragma once
// The HUD's centred label callout as play sees it: a routine that shows a
// sequence of localised labels, waits for its animation and hides it. The
// play HUD derives from it; the base shows nothing and ends at once, for
// levels whose HUD has no label.
#include <functional>
#include <string>

#include "base/Routine.h"

namespace Vitrel::Gameplay {

class HUDLevelLabelUI {
public:
    virtual ~HUDLevelLabelUI() = default;
    // The labels are localisation keys; an empty key leaves its line out.
    // `onCancelled` (may be empty) runs instead of the normal end when the
    // sequence is cut short.
    virtual Base::Routine ShowSequence(std::string mainLabel1, std::string mainLabel2, std::string subLabel,
                                       std::function<void()> onCancelled);
};

}  // namespace Vitrel::Gameplay
