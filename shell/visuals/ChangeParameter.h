#pragma once
// Applies an animated float to a named property of a renderer's shared
// material every frame (cinematics and the logo animate FloatValue).
#include <optional>
#include <string>

#include "engine/animation/AnimationTarget.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Ref.h"
#include "shell/visuals/ShaderParameterSetter.h"

namespace Vitrel {

class ChangeParameter : public Engine::Cloneable<ChangeParameter>, public Engine::AnimationTarget {
public:
    struct MaterialParameters {
        Engine::Ref<Engine::MeshRenderer> MeshRenderer;
        std::string PropertyName;
        float FloatValue = 0;
        std::optional<ShaderParameterSetter> ParameterSetter;  // made at start
    };

    MaterialParameters _param;

    void Awake() override;
    void Start() override;
    void Update() override;
    // The renderer sits inside a record, which the content layer does not
    // re-point in copies: done here.
    void RepointClonedReferences(const Engine::CloneMap& map) override {
        Engine::RepointClone(_param.MeshRenderer, map);
    }

private:
    void Apply();
};

}  // namespace Vitrel
