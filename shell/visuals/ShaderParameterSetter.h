#pragma once
// Named float and vector properties of one material, for components that
// drive a material from animated values.
#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace Vitrel {

class ShaderParameterSetter {
public:
    explicit ShaderParameterSetter(std::shared_ptr<Engine::Material> material) : _material(std::move(material)) {}

    void SetParameter(std::string_view name, float value) {
        if (_material) _material->SetFloat(name, value);
    }
    void SetParameter(std::string_view name, Engine::Vector4 value) {
        if (_material) _material->SetVector(name, value);
    }
    float ReturnParameterValue(std::string_view name) const { return _material ? _material->GetFloat(name) : 0.0f; }
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return _material; }

private:
    std::shared_ptr<Engine::Material> _material;
};

}  // namespace Vitrel
