/*
 * Lets the animation system write FloatValue through a registered address, then forwards that
 * value to a material setter built in Start and used again on each Update.
 */
#include "shell/visuals/ChangeParameter.h"

namespace Vitrel {

void ChangeParameter::Awake() { RegisterAnimatedFloat("_param.FloatValue", &_param.FloatValue); }

void ChangeParameter::Start() {
    Engine::MeshRenderer* renderer = _param.MeshRenderer.get();
    _param.ParameterSetter.emplace(renderer ? renderer->sharedMaterial() : nullptr);
    Apply();
}

void ChangeParameter::Update() { Apply(); }

void ChangeParameter::Apply() {
    // The setter is empty until Start has run, so an earlier call does nothing.
    if (_param.ParameterSetter) _param.ParameterSetter->SetParameter(_param.PropertyName, _param.FloatValue);
}

}  // namespace Vitrel
