/*
 * Looks up the template for the entry's pit type, builds the pit at the entry's position under the
 * game entities object and passes it through the base controller's SpawnFinish.
 */
#pragma once
// Creates the level's single pit from its pit entry.
#include <memory>

#include "gameplay/data/EntityResources.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/Pit.h"

namespace Vitrel::Gameplay {

class PitController final : public GameEntityController {
public:
    // The resources must not be null, since SpawnPit uses them unchecked.
    PitController(std::shared_ptr<WallsPitsResources> resources, Mirel::Common::IUpdateProvider* updateProvider,
                  Engine::Transform* gameEntitiesObject)
        : GameEntityController(updateProvider, gameEntitiesObject), m_resources(std::move(resources)) {}

    // Throws Base::ArgumentOutOfRangeException for a pit type the content lacks.
    std::shared_ptr<Pit> SpawnPit(const LevelPitData& entry) {
        // The look-up comes first, so an unknown type throws before any entity is created.
        GameEntityMono* pitTemplate = GameEntityMono::Of(m_resources->GetPit(entry.Type()).Entity());
        return SpawnFinish(GameEntity::Create<Pit>(pitTemplate, entry.position, GameEntitiesObject()));
    }
    const std::shared_ptr<WallsPitsResources>& Resources() const { return m_resources; }

private:
    std::shared_ptr<WallsPitsResources> m_resources;
};

}  // namespace Vitrel::Gameplay
