/*
 * Ends the base sequence without showing labels or calling onCancelled.
 */
#include "gameplay/entities/HUDLevelLabelUI.h"

namespace Vitrel::Gameplay {

Base::Routine HUDLevelLabelUI::ShowSequence(std::string, std::string, std::string, std::function<void()>) {
    co_return;
}

}  // namespace Vitrel::Gameplay
