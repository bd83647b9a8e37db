/*
 * Swaps an animator's controller or a renderer's shared material according to the player index; a
 * missing target is ignored.
 */
#include "shell/visuals/IPaddleCoopVisualHandler.h"

namespace Vitrel {

void PaddleCoopAnimatorOverride::SetPlayer(int playerIndex) {
    Engine::Animator* animator = m_animator.get();
    if (!animator) return;
    // The names count from one and the indexes from zero: index 1 takes m_player2, index 0 takes
    // m_player1.
    if (playerIndex == 1) animator->SetRuntimeAnimatorController(m_player2);
    else if (playerIndex == 0) animator->SetRuntimeAnimatorController(m_player1);
}

void PaddleCoopMaterialReplacer::SetPlayer(int playerIndex) {
    Engine::Renderer* renderer = _meshRenderer.get();
    if (!renderer) return;
    if (playerIndex == 1) renderer->SetSharedMaterial(_player2Material);
    else if (playerIndex == 0) renderer->SetSharedMaterial(_player1Material);
}

}  // namespace Vitrel
