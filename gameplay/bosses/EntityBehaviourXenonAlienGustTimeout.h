#pragma once
// The window in which the mothership's face is open: it blows its gust for
// 2.5 s (the gust particles play), rests 5.5 s, and then the next cycle
// starts, unless a laser attack runs, which starts it itself when it ends.
// The first hit on the face that does damage ends the window at once.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EntityBehavioursFactory;
class IDamageable;
class IDamageDealer;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourXenonAlienGustTimeout final : public EntityBehaviour {
public:
    static constexpr float TimeIn = 2.5f;
    static constexpr float TimeOut = 5.5f;

    EntityBehaviourXenonAlienGustTimeout(std::shared_ptr<Brick> face,
                                         std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                         Mirel::Common::IUpdateProvider* updateProvider);

    // The window ends: with a laser attack running only this behaviour goes,
    // otherwise the face keeps only its controller and the next cycle starts.
    void Exit();
    // The routine stops and the gust goes.
    void AbortBehaviour();

    void Destroy() override;

private:
    Base::Routine Gust();
    void OnDamaged(IDamageable* damageable, IDamageDealer* dealer, float amount);
    void PlayGustParticles(bool on) const;
    void Unsubscribe();

    std::shared_ptr<Brick> _face;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Coroutine m_routine;
};

}  // namespace Vitrel::Gameplay::Behaviours
