#pragma once
// The second bad bat's backing brick dies with the boss: it loses its goal
// and cannot be destroyed by damage, plays "Death" for 4.2 s and "Explode"
// for 1 s, then goes.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBadBat2BackingDeath final : public EntityBehaviour {
public:
    static constexpr float DeathSeconds = 4.2f;
    static constexpr float ExplodeSeconds = 1.0f;

    EntityBehaviourBadBat2BackingDeath(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider);

    void Death();
    bool IsDying() const { return static_cast<bool>(m_death); }
    void Destroy() override;

private:
    Base::Routine DeathRoutine();

    Engine::Coroutine m_death;
    std::shared_ptr<Brick> _brick;
    Mirel::Common::IUpdateProvider* m_updateProvider;
};

}  // namespace Vitrel::Gameplay::Behaviours
