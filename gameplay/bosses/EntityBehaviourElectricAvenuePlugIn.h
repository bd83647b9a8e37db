#pragma once
// A loose plug on its way back. Touching any socket snaps a plugged plug in
// just below that socket, held there by a locked hinge; the first plug back
// raises the body's shield again and starts the attack pattern of the
// body's remaining health.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class BricksController;
class EntityBehavioursFactory;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourElectricAvenuePlugIn final : public EntityBehaviour {
public:
    static const int s_shieldUpAnim;
    // How far below the socket's centre a plug sits.
    static constexpr float SocketDepth = 8.0f;

    EntityBehaviourElectricAvenuePlugIn(std::shared_ptr<Brick> brick, Levels::EntitiesFactory* entitiesFactory,
                                        BricksController* bricksController,
                                        std::shared_ptr<EntityBehavioursFactory> behavioursFactory);

    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);
    void PlugInto(Brick& socket);
    // The first plug back: shield up and the attack of the health band.
    void RaiseShield(Brick& body);

    Brick& _brick;
    Levels::EntitiesFactory* _entitiesFactory;
    BricksController* _bricksController;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
};

}  // namespace Vitrel::Gameplay::Behaviours
