/*
 * Looks the player up in InputManager's shared registry with find, so that asking about an unknown
 * player throws and does not add an entry.
 */
#include "input/SteeringInputTypes.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "input/InputManager.h"

namespace Vitrel::Input {

ActiveInputType SteeringInputTypes::LastActiveInputType(int playerIndex) const {
    auto it = InputManager::LastActiveInputType.find(playerIndex);
    if (it == InputManager::LastActiveInputType.end())
        throw Base::ArgumentOutOfRangeException(Base::Format("No input kind recorded for player {0}", playerIndex));
    return it->second;
}

}  // namespace Vitrel::Input
