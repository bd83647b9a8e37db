#pragma once
// A loose plug that rings when a ball hits it. Part of the fight's set of
// rules, though no behaviour type builds it.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourElectricAvenueUnpluggedHit final : public EntityBehaviour {
public:
    explicit EntityBehaviourElectricAvenueUnpluggedHit(std::shared_ptr<Brick> brick);

    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);

    Brick& _brick;
};

}  // namespace Vitrel::Gameplay::Behaviours
