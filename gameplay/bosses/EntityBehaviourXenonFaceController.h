#pragma once
// The mothership's alien face: it keeps the fight's phase (0 at full health
// up to 10 below a tenth of it, set at each cycle start) and whether the
// face is open to hits, flinches and cries out at every hit that does damage, and turns a
// destruction in play into the mothership's death. A destruction by the
// level's clean-up goes through: it starts no death.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class EntityBehavioursFactory;
class IDamageable;
class IDamageDealer;
class IDestroyable;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourXenonFaceController final : public EntityBehaviour {
public:
    static constexpr int MaxPhase = 10;

    EntityBehaviourXenonFaceController(std::shared_ptr<Brick> face,
                                       std::shared_ptr<EntityBehavioursFactory> behavioursFactory);

    // The phase of a health: 10 less one for every full tenth of the
    // initial health left, so 0 at full health and 10 below a tenth. Kept
    // within 0 to 10 (a face healed above its start, or one without
    // initial health, reads 0).
    static int PhaseOf(float health, float initialHealth);

    int Phase() const { return _phase; }
    void SetPhase(int phase) { _phase = phase; }
    bool Vulnerable() const { return _vulnerable; }
    void SetVulnerable(bool vulnerable) { _vulnerable = vulnerable; }
    float InitialHealth() const { return _initialHealth; }

    // Recomputes the phase from the face's health now.
    void AlienPhaseChange();
    // The face's target marker goes.
    void RemoveObjectiveTarget();

    void Destroy() override;

private:
    void OnFaceDamaged(IDamageable* damageable, IDamageDealer* dealer, float amount);
    void OnFacePreDestroy(IDestroyable* destroyable, bool isIngame);
    void Unsubscribe();

    std::shared_ptr<Brick> _face;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    float _initialHealth;
    int _phase = 0;
    bool _vulnerable = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
