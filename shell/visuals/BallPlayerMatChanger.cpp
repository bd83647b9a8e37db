/*
 * Turns a player index into one of two materials and writes it into a single slot of each listed
 * renderer, going through that renderer's shared material list.
 */
#include "shell/visuals/BallPlayerMatChanger.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel {

void BallPlayerMatChanger::OnPlayerIndexChanged(int newPlayerIndex) {
    ChangeMat(newPlayerIndex != 0 ? _player1Mat : _player0Mat);
}

void BallPlayerMatChanger::ChangeMat(const std::shared_ptr<Engine::Material>& material) {
    for (const auto& ref : _renderers) {
        Engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        // The list is edited as a local copy, so the new material takes effect only through
        // SetSharedMaterials below. With _matIndexToReplace 2 and two materials, the error is
        // logged and the same list is written back.
        std::vector<std::shared_ptr<Engine::Material>> materials = renderer->sharedMaterials();
        if (_matIndexToReplace >= 0 && static_cast<size_t>(_matIndexToReplace) < materials.size()) {
            materials[static_cast<size_t>(_matIndexToReplace)] = material;
        } else {
            Engine::Debug::LogError(Base::Format("Can't replace material at index {0}; object only has {1} materials!",
                                                 _matIndexToReplace, materials.size()));
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

}  // namespace Vitrel
