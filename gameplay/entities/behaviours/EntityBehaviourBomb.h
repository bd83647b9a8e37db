#pragma once
// A brick special that blasts the bricks around it when it dies in play:
// an explosion effect, 500 damage (scaled by each brick's shockwave
// modifier) to every other brick within the radius, and every waiting
// rocket of the level made breakable, however far. A cleanup destruction
// sets off nothing.
//
// It listens to its entity's Destroyed without a Destroy override, and the
// event holds it, so the blast still comes after the entity has removed its
// behaviours (which it does before raising Destroyed). Made through Create.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {
class BricksController;
class IEntityEffects;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBomb final : public EntityBehaviour,
                                  public IDamageDealer,
                                  public Interface::IHavePlayerIndex {
public:
    static constexpr int Damage = 500;

    // `radius` in world units; the services may be null (no blast, no effect).
    static std::shared_ptr<EntityBehaviourBomb> Create(std::shared_ptr<GameEntity> entity,
                                                       BricksController* bricksController, int radius,
                                                       IEntityEffects* effectsController);

    void BlowUpBomb();

    int DamageAmount() const override { return Damage; }
    bool DealsShockwaveDamage() const override { return true; }
    // The entity's player.
    int PlayerIndex() const override { return _havePlayerIndex ? _havePlayerIndex->PlayerIndex() : -1; }

private:
    EntityBehaviourBomb(std::shared_ptr<GameEntity> entity, BricksController* bricksController, int radius,
                        IEntityEffects* effectsController);
    void OnDestroyed(IDestroyable* entity, bool isIngame);

    BricksController* _bricksController;
    int _radius;
    IEntityEffects* _effectsController;
    const Interface::IHavePlayerIndex* _havePlayerIndex;
    IDestroyable::DestroyHandler m_onDestroyed;
};

}  // namespace Vitrel::Gameplay::Behaviours
