#pragma once
// The turning loading spinner of the leaderboard lists: one turn of -360
// degrees about the facing axis every `secondsPerTurn`, linear, without
// end, on unscaled time so a paused game still shows it turning.
#include <memory>

#include "engine/runtime/Transform.h"
#include "engine/tween/Tween.h"

namespace Vitrel::UI::LoadingSpinner {

// Resets the spinner's rotation and starts its turning; the tween is bound
// to the spinner's object, so it stops with it.
std::shared_ptr<Engine::Tween> Start(Engine::Transform& spinner, float secondsPerTurn);
// Kills the tween (when there is one) and forgets it.
void Stop(std::shared_ptr<Engine::Tween>& tween);

}  // namespace Vitrel::UI::LoadingSpinner
