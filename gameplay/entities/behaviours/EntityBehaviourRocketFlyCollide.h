#pragma once
// The flying rocket's contact rule: default balls pass unnoticed; anything
// else it strikes silences its engine sound and, one frame later, makes the
// rocket hit itself with its own damage. Every such contact hits once; the
// hit that kills it sets off its bomb.
#include <memory>

#include "base/Routine.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourRocketFlyCollide final : public EntityBehaviour {
public:
    explicit EntityBehaviourRocketFlyCollide(std::shared_ptr<Brick> brick);
    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);
    // Runs on the brick's scene component, so it ends with it; the brick is
    // held weakly.
    static Base::Routine HitSelfNextFrame(std::weak_ptr<Brick> brick);

    Brick* _brick;
};

}  // namespace Vitrel::Gameplay::Behaviours
