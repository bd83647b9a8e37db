#pragma once
// The streaks shown while the world camera flies between levels. Once bound
// to a source, it faces against the source's motion (easing a third of the
// way each frame), scrolls its material with the distance covered and fades
// in while the source moves fast (4 units a frame or more), out otherwise.
#include "base/Event.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {

class TransitionParticles : public Engine::Cloneable<TransitionParticles>, public IDestroyable {
public:
    static constexpr float _animSpeed = 0.001f;
    static constexpr float kFastDistance = 4.0f;  // per frame
    static constexpr float kFadeRate = 5.0f;      // per second

    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Ref<Engine::Animator> _animator;

    TransitionParticles() = default;
    TransitionParticles(const TransitionParticles& other);

    // Parents the object under `parent` at zero local pose and starts
    // following `source`.
    void Init(Engine::Transform* parent, Engine::Transform* source);
    // Raises Destroyed, then removes the object after a second (in game) or now.
    void Destroy(bool isIngame) override;
    void AddDestroyed(DestroyHandler handler) override { Destroyed.Add(std::move(handler)); }
    void RemoveDestroyed(const DestroyHandler& handler) override { Destroyed.Remove(handler); }

    void LateUpdate() override;

    float AnimTime() const { return _animTime; }
    Base::Event<IDestroyable*, bool> Destroyed;

private:
    void Fade(float t);

    Engine::Ref<Engine::Transform> _parent;
    Engine::Ref<Engine::Transform> _source;
    Engine::Vector3 _lastFramePos;
    bool _isInited = false;
    float _animTime = 0;
    bool _isFirstFrame = true;
};

}  // namespace Vitrel::Gameplay
