#pragma once
// A tentacle segment passes every hit on to the tip of its tentacle, so a
// tentacle shrinks from the tip: the segment gets the damage back and the
// tip is hit by the same dealer instead, its fragments and blast appearing
// at the segment that was struck. Shockwaves are ignored. A segment that
// dies in play cries out with the octopus's body smash.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class EffectsController;
class EntityBehavioursFactory;
class IDamageable;
class IDamageDealer;
class IDestroyable;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourTenticleDeath final : public EntityBehaviour {
public:
    // Without a factory the tip keeps its own fragments; without effects no
    // blast is shown.
    EntityBehaviourTenticleDeath(std::shared_ptr<Brick> brick,
                                 std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                 EffectsController* effectsController);
    void Destroy() override;

    // The tip of the segment's tentacle: the brick reached along the first
    // joints that has none.
    std::shared_ptr<Brick> FindLastInChain() const;

private:
    void OnDamaged(IDamageable* damageable, IDamageDealer* dealer, float amount);
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    void Unsubscribe();
    // The tip's fragments: its own, or appearing at `proxy`.
    void SetTipFragments(const std::shared_ptr<Brick>& tip, const std::shared_ptr<Brick>& proxy);

    std::shared_ptr<Brick> _brick;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    EffectsController* _effectsController;
};

}  // namespace Vitrel::Gameplay::Behaviours
