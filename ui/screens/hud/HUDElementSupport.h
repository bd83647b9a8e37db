#pragma once
// What the play HUD's elements ask of the running world and of their
// tweens, in one place.
#include <memory>

#include "engine/runtime/Ref.h"
#include "engine/tween/Tweens.h"
#include "gameplay/data/GameMode.h"

namespace Engine {
class Animation;
class CanvasGroup;
}  // namespace Engine

namespace Vitrel::Gameplay {
class BallsController;
class LevelController;
class PowerController;
class WorldController;
class WorldProgressController;
namespace Levels {
class WorldProgressController;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI::HUDSupport {

// The world flow behind the entity-side progress interface; null if it is
// another kind.
Gameplay::Levels::WorldProgressController* Flow(Gameplay::WorldProgressController* progress);
// The running level; null between levels.
Gameplay::LevelController* Level(Gameplay::WorldProgressController* progress);
// The running level's balls; null between levels.
Gameplay::BallsController* Balls(Gameplay::WorldProgressController* progress);
// The running level's mode; the world's before the first level is built.
Gameplay::GameMode LevelMode(Gameplay::WorldProgressController* progress, const Gameplay::WorldController* world);
// The running level is a boss level, a bonus-pit level, or the world plays
// Bonus mode: levels without a score multiplier.
bool IsBossOrBonus(Gameplay::WorldProgressController* progress, const Gameplay::WorldController* world);
// A player's power; 0 for a player the world does not have (the second
// player's bar in a single-player world).
float PowerOf(const Gameplay::PowerController* power, int player);
// The group's alpha to `alpha`, linearly, bound to the group.
std::shared_ptr<Engine::Tween> FadeTo(Engine::CanvasGroup* group, float alpha, float seconds);
// Plays the clip (the default one, or `clip`) and holds it at its end: the
// pose a shown element rests in.
void RestAtEnd(Engine::Animation* animation, const char* clip = nullptr);
// A filled graphic's fill to `fill`, bound to the graphic; the handle
// checks the graphic before each step.
template <typename G>
std::shared_ptr<Engine::Tween> FillTo(G* graphic, float fill, float seconds, Engine::Ease ease) {
    Engine::Ref<G> ref(graphic);
    auto tween = Engine::Tweens::To<float>([ref] { return ref ? ref->fillAmount() : 0.0f; },
                                           [ref](float v) {
                                               if (ref) ref->SetFillAmount(v);
                                           },
                                           fill, seconds);
    tween->SetEase(ease)->SetTarget(graphic);
    return tween;
}
// Kills a running tween and forgets it.
void Kill(std::shared_ptr<Engine::Tween>& tween, bool complete = false);

}  // namespace Vitrel::UI::HUDSupport
