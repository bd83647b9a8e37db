/*
 * Answers whether a point lies in the playfield or in a pit, from one box read off the wall's mesh
 * container. OnInitialised fills the box, the matrix into the mesh's space and the flag that the
 * three tests check first; until then they answer false.
 */
#include "gameplay/entities/Wall.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/WallMeshContainer.h"

namespace Vitrel::Gameplay {

Wall::Wall(GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Vector3 scale, Engine::Transform* parent)
    : GameEntity(entityTemplate, position, parent, Engine::Vector3(), scale) {}

void Wall::OnInitialised() {
    GameEntityMono* mono = gameEntityMono();
    WallMeshContainer* container = mono ? mono->gameObject()->GetComponentInChildren<WallMeshContainer>(true) : nullptr;
    if (!container) {
        Engine::Debug::LogError("The wall has no WallMeshContainer: no point lies inside it");
        return;
    }
    m_wallBounds = container->VisualBounds();
    Engine::Transform* meshTransform = container->_wallMesh ? container->_wallMesh->transform() : container->transform();
    // The matrix is copied once, so IsInsideWall goes by where the mesh stood at initialisation.
    m_worldToBounds = meshTransform->worldToLocalMatrix();
    m_hasBounds = true;
}

bool Wall::IsInsideWall(Engine::Vector3 point) const {
    if (!m_hasBounds) return false;
    const Engine::Vector3 q = m_worldToBounds.MultiplyPoint3x4(point);
    const Engine::Vector3 c = m_wallBounds.center;
    const Engine::Vector3 e = m_wallBounds.extents;
    // With a centre of 0 and extents of 10, x passes from -10 to 10, both ends included.
    return c.x - e.x <= q.x && q.x <= c.x + e.x && c.y - e.y <= q.y && q.y <= c.y + e.y;
}

bool Wall::IsInsideHorizontalPit(Engine::Vector3 point) const {
    if (!m_hasBounds) return false;
    const Engine::Vector3 c = m_wallBounds.center;
    const Engine::Vector3 e = m_wallBounds.extents;
    // The same box has no right-hand limit here: x = 500 passes as long as y lies within the box.
    return point.x >= c.x - e.x && c.y - e.y <= point.y && point.y <= c.y + e.y;
}

bool Wall::IsInsideVerticalPit(Engine::Vector3 point) const {
    if (!m_hasBounds) return false;
    const Engine::Vector3 c = m_wallBounds.center;
    const Engine::Vector3 e = m_wallBounds.extents;
    return c.x - e.x <= point.x && point.x <= c.x + e.x && point.y >= c.y - e.y;
}

}  // namespace Vitrel::Gameplay
