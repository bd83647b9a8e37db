/*
 * Runs a brick through a timed death and then removes it from the game. Death makes the brick
 * ready and starts the routine, whose handle doubles as the sign that dying has begun. Destroy
 * stops a routine that is still waiting.
 */
#include "gameplay/bosses/EntityBehaviourBadBat2BackingDeath.h"

#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/Brick.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourBadBat2BackingDeath::EntityBehaviourBadBat2BackingDeath(std::shared_ptr<Brick> brick,
                                                                       Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(brick), _brick(std::move(brick)), m_updateProvider(updateProvider) {}

void EntityBehaviourBadBat2BackingDeath::Death() {
    // A repeated call while dying must not restart the states.
    if (m_death) return;
    _brick->SetIsMonoAutoDestroy(false);
    _brick->SetIsIndestructible(true);
    // This behaviour is spared because the routine runs on it.
    _brick->RemoveAllBehavioursExcept(this);
    if (m_updateProvider) m_death = m_updateProvider->StartCoroutine(DeathRoutine());
}

Base::Routine EntityBehaviourBadBat2BackingDeath::DeathRoutine() {
    Bosses::PlayState(*_brick, "Death", 0);
    co_yield Base::WaitForSeconds(DeathSeconds);
    Bosses::PlayState(*_brick, "Explode", 0);
    co_yield Base::WaitForSeconds(ExplodeSeconds);
    // Cleared before the destruction, so that Destroy does not stop the routine it is called from.
    m_death = {};
    // The destruction takes this behaviour off: hold the brick.
    const std::shared_ptr<Brick> brick = _brick;
    Bosses::DestroyBossPart(*brick);
}

void EntityBehaviourBadBat2BackingDeath::Destroy() {
    if (m_death && m_updateProvider) m_updateProvider->StopCoroutineObj(m_death);
    m_death = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
