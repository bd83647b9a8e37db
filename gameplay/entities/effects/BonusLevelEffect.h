#pragma once
// The bonus level's backdrop effect, carried by the world camera facing back
// at it.
#include "engine/runtime/Component.h"

namespace Vitrel::Gameplay {

class BonusLevelEffect : public Engine::Cloneable<BonusLevelEffect> {
public:
    // Parents the object under the camera at zero local position, turned 180
    // degrees about the vertical axis.
    void Init(Engine::Transform* worldCamera);
};

}  // namespace Vitrel::Gameplay
