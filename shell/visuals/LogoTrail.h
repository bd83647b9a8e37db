#pragma once
// Scrolls the logo trail's texture: the "_MainTex" offset follows the
// animated _materialOffset every frame.
#include <memory>

#include "engine/animation/AnimationTarget.h"
#include "engine/render/Material.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"

namespace Vitrel {

class LogoTrail : public Engine::Cloneable<LogoTrail>, public Engine::AnimationTarget {
public:
    std::shared_ptr<Engine::Material> _material;
    Engine::Vector2 _materialOffset;
    Engine::Vector2 _startOffset{1.25f, 0.98f};

    void SetOffset(Engine::Vector2 offset);

    void Awake() override;
    void Update() override { SetOffset(_materialOffset); }
};

}  // namespace Vitrel
