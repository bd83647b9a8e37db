#pragma once
// Advances a float property of a renderer's own material by Speed units per
// second; repeating values wrap back past 1 (the material sees the value
// above 1 for one frame, the next frame continues from it minus 1).
#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class AnimateShaderPropertyByDeltaTime : public Engine::Cloneable<AnimateShaderPropertyByDeltaTime> {
public:
    std::string _propertyName;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    float _value = 0;
    std::shared_ptr<Engine::Material> _material;  // the renderer's own instance
    bool IsRepeating = false;
    float Speed = 1.0f;

    // Binds to the renderer's material and starts from the property's value.
    void Init(Engine::MeshRenderer* meshRenderer, const std::string& propertyName);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Vitrel
