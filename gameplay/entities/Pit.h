#pragma once
// The level's ball sink behind the bat; its collision rules live with the
// behaviours.
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {

class Pit final : public GameEntity {
public:
    Pit(GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Transform* parent)
        : GameEntity(entityTemplate, position, parent, Engine::Vector3(), Engine::Vector3(1, 1, 1)) {}
};

namespace PitTypeExtensions {
// Side pits (the bat moves up and down): Node_Pit_002 and Node_Pit_006.
constexpr bool IsHorizontal(PitType type) { return type == PitType::Node_Pit_002 || type == PitType::Node_Pit_006; }
}  // namespace PitTypeExtensions

}  // namespace Vitrel::Gameplay
