#pragma once
// What the world-space HUD panels share: a panel's first child is its
// visible content (hiding a panel for a mode switches that child off), and
// animator states restart cleanly within the frame.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::UI::HUDPanel {

void SetContentShown(const Engine::Component& panel, bool shown);
bool ContentShown(const Engine::Component& panel);
// Restarts `stateHash` on `layer` at `normalizedTime`; nothing without an animator.
void Restart(const Engine::Ref<Engine::Animator>& animator, int stateHash, int layer, float normalizedTime);
inline int Hash(std::string_view state) { return Engine::Animator::StringToHash(state); }

}  // namespace Vitrel::UI::HUDPanel
