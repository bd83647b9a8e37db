#pragma once
// The plug counter on Electric Avenue's body. While any plug is in, the body
// is shielded and a ball only rings off it; once every plug is out, any
// contact stops the body where it is so the players can hit it.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourElectricAvenue final : public EntityBehaviour {
public:
    EntityBehaviourElectricAvenue(std::shared_ptr<Brick> brick, int initialAmount);

    int PlugsIn() const { return m_plugsIn; }
    void SetPlugsIn(int value) { m_plugsIn = value; }

    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);

    Brick& _brick;
    int m_plugsIn;
};

}  // namespace Vitrel::Gameplay::Behaviours
