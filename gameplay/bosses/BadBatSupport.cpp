/*
 * Classifies hitters by run-time type, drives a bat's animator by state name, and holds no state
 * of its own. The animator and audio helpers quietly do nothing when the entity lacks that part,
 * so callers need no checks.
 */
#include "gameplay/bosses/BadBatSupport.h"

#include <cmath>
#include <typeinfo>

#include "engine/animation/Animator.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Bosses {

namespace {
constexpr int kLayer = 0;
}

bool IsPlayersHitter(const GameEntity& entity) {
    if (dynamic_cast<const Ball*>(&entity)) return !dynamic_cast<const BadBall*>(&entity);
    // typeid compares the exact class, so a class derived from Shard is refused, while the casts
    // above accept every Ball subclass outside BadBall.
    return typeid(entity) == typeid(Shard) || typeid(entity) == typeid(ShardStorm);
}

bool InState(const GameEntity& entity, std::string_view state) {
    const Engine::Animator* animator = entity.AnimatorRef();
    return animator && animator->GetCurrentAnimatorStateInfo(kLayer).IsName(state);
}

void PlayOpening(const GameEntity& entity, std::string_view state) {
    Engine::Animator* animator = entity.AnimatorRef();
    if (!animator) return;
    const Engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(kLayer);
    if (current.IsName(state)) return;
    float from = 0.0f;
    if (current.IsName("AttackEnd")) {
        float whole = 0.0f;
        // The whole part of the time is dropped: at 2.25 the fraction is 0.25, so opening starts
        // at 0.75.
        from = 1.0f - std::modf(current.normalizedTime, &whole);
    }
    AnimatorExtensions::PlayVitrelAnim(*animator, Engine::Animator::StringToHash(state), kLayer, from);
}

void PlayEventOn(const GameEntity& entity, Audio::AudioEventId id) {
    if (GameEntityMono* mono = entity.gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController()) audio->PlayEvent(id, false, 1.0f);
}

void DestroyEntityInGame(GameEntity& entity) {
    // Both flags change before Destroy, because an entity still marked indestructible would
    // survive it.
    entity.SetIsMonoAutoDestroy(true);
    entity.SetIsIndestructible(false);
    entity.Destroy(true);
}

}  // namespace Vitrel::Gameplay::Bosses
