/*
 * Keeps a running value in _value and writes it to the bound material each frame; without a
 * material, Update does nothing.
 */
#include "shell/visuals/AnimateShaderPropertyByDeltaTime.h"

#include "engine/runtime/Time.h"

namespace Vitrel {

void AnimateShaderPropertyByDeltaTime::Awake() {
    if (!_propertyName.empty()) Init(_meshRenderer.get(), _propertyName);
}

void AnimateShaderPropertyByDeltaTime::Init(Engine::MeshRenderer* meshRenderer, const std::string& propertyName) {
    _meshRenderer = meshRenderer;
    _propertyName = propertyName;
    _material = meshRenderer ? meshRenderer->material() : nullptr;
    _value = _material ? _material->GetFloat(_propertyName) : 0.0f;
}

void AnimateShaderPropertyByDeltaTime::Update() {
    if (!_material) return;
    const float v = _value + Speed * Engine::Time::deltaTime();
    _value = v;
    _material->SetFloat(_propertyName, v);
    // Wraps after the write: 0.98 plus a step of 0.05 is shown as 1.03, then kept as 0.03.
    if (IsRepeating && _value > 1.0f) _value -= 1.0f;
}

void AnimateShaderPropertyByDeltaTime::OnDisable() {
    // Goes back to 0, not to the value Init read, so a re-enabled component counts from 0.
    _value = 0;
    if (_material) _material->SetFloat(_propertyName, 0.0f);
}

}  // namespace Vitrel
