/*
 * Turns the world camera's post-processing layer on or off from the entry; without an entry,
 * camera or layer, nothing changes.
 */
#include "gameplay/entities/effects/WorldVisual.h"

#include "engine/render/PostProcessing.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel::Gameplay {

void WorldVisual::Apply(const Entry* entry) {
    if (!entry || !WorldCamera) return;
    if (auto* layer = WorldCamera->gameObject()->GetComponent<Engine::PostProcessLayer>())
        layer->SetEnabled(!entry->DisablePostProcess);
}

}  // namespace Vitrel::Gameplay
