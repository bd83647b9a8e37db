/*
 * Small stateless helpers shared by the HUD elements. The world queries build on each other, with
 * Level feeding Balls, LevelMode and IsBossOrBonus, and they turn a missing level or controller
 * into null, zero or a fallback, so elements can ask between levels. The animation and tween
 * helpers set a pose or hand back a tween whose handle the caller keeps and later passes to Kill.
 */
#include "ui/screens/hud/HUDElementSupport.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldProgressController.h"

namespace Vitrel::UI::HUDSupport {

// A null `progress` gives null as well, since dynamic_cast passes null through.
Gameplay::Levels::WorldProgressController* Flow(Gameplay::WorldProgressController* progress) {
    return dynamic_cast<Gameplay::Levels::WorldProgressController*>(progress);
}

Gameplay::LevelController* Level(Gameplay::WorldProgressController* progress) {
    return progress ? progress->LevelController() : nullptr;
}

Gameplay::BallsController* Balls(Gameplay::WorldProgressController* progress) {
    const Gameplay::LevelController* level = Level(progress);
    Gameplay::LevelEntitiesController* entities = level ? level->LevelEntitiesController() : nullptr;
    return entities ? &entities->BallsController() : nullptr;
}

// The running level's mode wins over the world's, and Classic is the answer when there is neither.
Gameplay::GameMode LevelMode(Gameplay::WorldProgressController* progress, const Gameplay::WorldController* world) {
    if (const Gameplay::LevelController* level = Level(progress)) return level->GameMode();
    return world ? world->GameMode() : Gameplay::GameMode::Classic;
}

// The world's mode is tested first and needs no level; the other two tests look at the level's
// boss bar and at the flow's current level.
bool IsBossOrBonus(Gameplay::WorldProgressController* progress, const Gameplay::WorldController* world) {
    if (world && world->GameMode() == Gameplay::GameMode::Bonus) return true;
    if (const Gameplay::LevelController* level = Level(progress); level && level->ShowBossBar()) return true;
    const Gameplay::Levels::WorldProgressController* flow = Flow(progress);
    return flow && flow->CurrentIsBonusLevel();
}

// With one player, index 0 reads the real power, while index 1 fails the range test and gives 0
// without reaching GetPower.
float PowerOf(const Gameplay::PowerController* power, int player) {
    return power && player >= 0 && player < power->NumberOfPlayers() ? power->GetPower(player) : 0.0f;
}

// `group` must not be null: both lambdas use it unchecked.
std::shared_ptr<Engine::Tween> FadeTo(Engine::CanvasGroup* group, float alpha, float seconds) {
    auto tween = Engine::Tweens::To<float>([group] { return group->alpha(); }, [group](float v) { group->SetAlpha(v); },
                                           alpha, seconds);
    tween->SetEase(Engine::Ease::Linear)->SetTarget(group);
    return tween;
}

// An explicit clip name beats the default clip. With no name, or when Play refuses it, the pose is
// left alone. Sample comes after the jump to normalised time 1, so that the end pose is what gets
// applied.
void RestAtEnd(Engine::Animation* animation, const char* clip) {
    if (!animation) return;
    std::string name = clip ? std::string(clip) : animation->clip() ? animation->clip()->name() : std::string();
    if (name.empty() || !animation->Play(name)) return;
    if (Engine::AnimationState* state = animation->GetState(name)) state->SetNormalizedTime(1.0f);
    animation->Sample();
}

// The handle is taken by reference, so the caller's own pointer is cleared; a second call does
// nothing.
void Kill(std::shared_ptr<Engine::Tween>& tween, bool complete) {
    if (tween) tween->Kill(complete);
    tween.reset();
}

}  // namespace Vitrel::UI::HUDSupport
