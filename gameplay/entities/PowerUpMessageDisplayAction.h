#pragma once
// The HUD's pick-up message as play sees it: the bat tells it which power-up
// was taken. The play HUD derives from it; the base shows nothing.
#include "gameplay/data/EntityResources.h"

namespace Vitrel::Gameplay {

class PowerUpMessageDisplayAction {
public:
    virtual ~PowerUpMessageDisplayAction() = default;
    virtual void ShowMessage(const PowerupData& powerupData) { (void)powerupData; }
};

}  // namespace Vitrel::Gameplay
