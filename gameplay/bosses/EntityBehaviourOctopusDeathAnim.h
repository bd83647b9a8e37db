#pragma once
// The octopus's death, on its face. Destroyed in game, the face survives
// the request: the death event plays, the camera shakes, every brick jointed
// to the face loses its behaviours and stops (so each tentacle breaks up in
// its chain reaction), face, head and body parts play "Death" while the
// other bricks are cleared over 2.12 s; then they play "Explode" and the
// slow-motion blow-up runs, at whose end the face is destroyed.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "gameplay/bosses/EntityBehaviourBossDeath.h"

namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBlowUpInSlowmotion;

class EntityBehaviourOctopusDeathAnim final : public EntityBehaviourBossDeath {
public:
    static constexpr float DeathTime = 2.12f;
    static constexpr int FightLayer = 1;

    EntityBehaviourOctopusDeathAnim(std::shared_ptr<Brick> face, Bosses::DeathServices services,
                                    Mirel::Common::IUpdateProvider* updateProvider,
                                    std::shared_ptr<EntityBehavioursFactory> behavioursFactory);
    void Destroy() override;

    // Walks the joints from `brick`, depth first: every brick reached loses
    // its behaviours and its motion, and the boss's own parts (face, head,
    // body) join `animated`. A joint loop is walked once.
    static void FindAnimatedBricksAndRemoveBeheviours(std::vector<std::shared_ptr<Brick>>& animated, Brick& brick);

private:
    void OnDamaged() override {}
    Base::Routine WaitAndDestroy() override;

    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> _slowMotionBehaviour;
    Base::Event<>::Handler m_finish;
};

}  // namespace Vitrel::Gameplay::Behaviours
