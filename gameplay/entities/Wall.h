#pragma once
// The level's border. Its mesh container's authored bounds tell whether a
// point lies inside the playfield or inside a pit beyond one of its edges.
#include "engine/render/RenderMath.h"
#include "engine/runtime/Matrix4x4.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {

class Wall final : public GameEntity {
public:
    Wall(GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Vector3 scale, Engine::Transform* parent);

    // The point tests: every bound inclusive, z ignored; a wall without a
    // mesh container holds no point.
    // Inside the bounds, in the wall mesh's own space.
    bool IsInsideWall(Engine::Vector3 point) const;
    // A side pit: from the bounds' left edge rightwards without limit.
    bool IsInsideHorizontalPit(Engine::Vector3 point) const;
    // From the bounds' bottom edge upwards without limit.
    bool IsInsideVerticalPit(Engine::Vector3 point) const;

protected:
    void OnInitialised() override;

private:
    bool m_hasBounds = false;
    Engine::Bounds m_wallBounds;
    Engine::Matrix4x4 m_worldToBounds;
};

}  // namespace Vitrel::Gameplay
