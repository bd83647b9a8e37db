/*
 * Builds a wall from the template for its type, keeps a shared pointer to it and passes it through
 * the base controller's finishing step.
 */
#pragma once
// Creates the level's single wall and keeps it.
#include <memory>

#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/Wall.h"

namespace Vitrel::Gameplay {

class WallController final : public GameEntityController {
public:
    WallController(std::shared_ptr<WallsPitsResources> resources, Mirel::Common::IUpdateProvider* updateProvider,
                   Engine::Transform* gameEntitiesObject)
        : GameEntityController(updateProvider, gameEntitiesObject), m_resources(std::move(resources)) {}

    // Throws Base::ArgumentOutOfRangeException for a wall type the content lacks.
    std::shared_ptr<Gameplay::Wall> SpawnWall(WallType type, Engine::Vector3 position, Engine::Vector3 scale) {
        // The template is looked up before anything is created, so if the lookup throws, _wall
        // keeps its former value.
        GameEntityMono* wallTemplate = GameEntityMono::Of(m_resources->GetWallPrefab(type));
        _wall = GameEntity::Create<Gameplay::Wall>(wallTemplate, position, scale, GameEntitiesObject());
        return SpawnFinish(_wall);
    }
    // Null until SpawnWall has made a wall. The method hides the type of the same name within this
    // class, which is why the type is written Gameplay::Wall.
    const std::shared_ptr<Gameplay::Wall>& Wall() const { return _wall; }
    const std::shared_ptr<WallsPitsResources>& Resources() const { return m_resources; }

private:
    std::shared_ptr<WallsPitsResources> m_resources;
    std::shared_ptr<Gameplay::Wall> _wall;
};

}  // namespace Vitrel::Gameplay
