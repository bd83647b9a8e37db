#pragma once
// Sets float properties on a group of shared materials and puts back, when
// destroyed, the values they had before the first change (shared materials
// are assets: a change would otherwise outlive the scene that made it).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/runtime/Component.h"

namespace Vitrel {

class MaterialsPropertiesChanger : public Engine::Cloneable<MaterialsPropertiesChanger> {
public:
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    // One map per material: each changed property's value before its first change.
    std::optional<std::vector<std::map<std::string, float>>> _changedProperties;

    void SetFloat(const std::string& name, float value);
    void OnDestroy() override;
};

}  // namespace Vitrel
