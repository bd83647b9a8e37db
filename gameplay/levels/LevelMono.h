#pragma once
// The level scene's root component: where the level's entities are placed,
// and a pose it can keep and put back (the flower boss moves a level into
// the fake world and back).
#include "engine/runtime/Component.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

namespace Vitrel::Gameplay {

class LevelMono : public Engine::Cloneable<LevelMono> {
public:
    Engine::Ref<Engine::Transform> GameEntities;

    static void RegisterContentType();

    // Keeps the root's world position, world rotation and local scale.
    void SavePos();
    // Puts the kept pose back.
    void Restore();

    Engine::Vector3 preservedPos;
    Engine::Quaternion preservedRot;
    Engine::Vector3 preservedScale{1, 1, 1};
};

}  // namespace Vitrel::Gameplay
