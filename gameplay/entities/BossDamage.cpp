/*
 * Links each component to the scene's manager from Awake until it is disabled or destroyed;
 * without a manager, both subscribing and unsubscribing are skipped.
 */
#include "gameplay/entities/BossDamage.h"

#include "engine/animation/Animator.h"

namespace Vitrel::Gameplay {

void BossDamage::Awake() {
    if (BossDamageManager::Exists()) BossDamageManager::Instance()->Damaged.Add(Base::Action(this, &BossDamage::OnDamaged));
}

void BossDamage::OnDisable() {
    if (BossDamageManager::Exists())
        BossDamageManager::Instance()->Damaged.Remove(Base::Action(this, &BossDamage::OnDamaged));
}

void BossDamage::OnDamaged() {
    if (m_animator) m_animator->Play(Engine::Animator::StringToHash("Damaged"));
}

}  // namespace Vitrel::Gameplay
