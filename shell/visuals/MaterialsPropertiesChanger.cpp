/*
 * Writes a float to each non-null material in the list, noting beforehand what the materials hold
 * for that name, and on destruction writes the noted values back.
 */
#include "shell/visuals/MaterialsPropertiesChanger.h"

namespace Vitrel {

void MaterialsPropertiesChanger::SetFloat(const std::string& name, float value) {
    if (_materials.empty()) return;  // the first material's map decides what is remembered
    if (!_changedProperties) _changedProperties.emplace(_materials.size());
    auto& maps = *_changedProperties;
    if (maps.size() < _materials.size()) maps.resize(_materials.size());
    if (!maps[0].contains(name)) {
        for (size_t i = 0; i < _materials.size(); ++i)
            if (_materials[i]) maps[i][name] = _materials[i]->GetFloat(name);
    }
    for (const auto& material : _materials)
        if (material) material->SetFloat(name, value);
}

void MaterialsPropertiesChanger::OnDestroy() {
    if (!_changedProperties) return;
    const auto& maps = *_changedProperties;
    // The list may have grown since the last SetFloat; a material with no map has nothing to
    // restore, so the loop also stops at the end of the maps.
    for (size_t i = 0; i < _materials.size() && i < maps.size(); ++i) {
        if (!_materials[i]) continue;
        for (const auto& [name, value] : maps[i]) _materials[i]->SetFloat(name, value);
    }
}

}  // namespace Vitrel
