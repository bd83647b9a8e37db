#pragma once
// Restarting an animator cleanly in a known state within one frame (bat,
// bricks, bosses, HUD elements).
namespace Engine {
class Animator;
}

namespace Vitrel::Gameplay::AnimatorExtensions {

// Replays the layer's current state from its start, then plays `stateHash`
// on `layer` at `normalizedTime`, and leaves the animator's speed at 1.
void PlayVitrelAnim(Engine::Animator& animator, int stateHash, int layer, float normalizedTime);

}  // namespace Vitrel::Gameplay::AnimatorExtensions
