#pragma once
// The drifting space dust behind a level. Two clamped seekers (u and v
// influence) drive the scroll of its lookup texture; by default it drifts
// in v only, easing to 0.1 per second. It fades in while alive and out over
// a second when destroyed in game. It is its own update provider for its
// seekers: only the frame and physics-step channels and routines are there.
#include <memory>

#include "base/Event.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "gameplay/entities/EntityInterfaces.h"
#include "shell/frame/CallbackChannel.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/visuals/ClampedLinearSeeker.h"

namespace Vitrel::Gameplay {

class AmbientParticles : public Engine::Cloneable<AmbientParticles>,
                         public IDestroyable,
                         public Mirel::Common::IUpdateProvider {
public:
    static constexpr float kSeekSpeed = 0.5f;
    static constexpr float kInfluenceRange = 2.0f;
    static constexpr float kDefaultVTarget = -0.1f;
    static constexpr float kFadeRate = 5.0f;

    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Ref<Engine::Animator> _animator;

    AmbientParticles() = default;
    AmbientParticles(const AmbientParticles& other);
    ~AmbientParticles() override;

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override { m_fixedUpdate.Tick(); }

    // Once only: raises Destroyed; removes the object now (cleanup) or fades
    // out and removes it after a second (in game).
    void Destroy(bool isIngame) override;
    void AddDestroyed(DestroyHandler handler) override { Destroyed.Add(std::move(handler)); }
    void RemoveDestroyed(const DestroyHandler& handler) override { Destroyed.Remove(handler); }
    bool DestroyingByItself() const { return false; }

    ClampedLinearSeeker* UInfluence() const { return _uInfluence.get(); }
    ClampedLinearSeeker* VInfluence() const { return _vInfluence.get(); }
    Engine::Vector2 UV() const { return m_uv; }
    float AnimTime() const { return _animTime; }
    Base::Event<IDestroyable*, bool> Destroyed;

    // The update provider it lends its seekers.
    void SubscribeUpdate(Base::Action callback) override { m_update.Subscribe(std::move(callback)); }
    void UnsubscribeUpdate(const Base::Action& callback) override { m_update.Unsubscribe(callback); }
    void SubscribeFixedUpdate(Base::Action callback) override { m_fixedUpdate.Subscribe(std::move(callback)); }
    void UnsubscribeFixedUpdate(const Base::Action& callback) override { m_fixedUpdate.Unsubscribe(callback); }
    Engine::Coroutine StartCoroutine(Base::Routine routine) override {
        return Engine::Behaviour::StartCoroutine(std::move(routine));
    }
    // Not offered: these throw Base::NotImplementedException.
    void ExecuteOnNextUpdate(Base::Action) override;
    void SubscribeLateUpdate(Base::Action) override;
    void UnsubscribeLateUpdate(const Base::Action&) override;
    void ExecuteOnNextLateUpdate(Base::Action) override;
    void ExecuteOnNextFixedUpdate(Base::Action) override;
    void SubscribeOnGUI(Base::Action) override;
    void UnsubscribeOnGUI(const Base::Action&) override;
    void StopCoroutineObj(Engine::Coroutine) override;
    Engine::Coroutine WaitForSeconds(float, Base::Action) override;

private:
    Base::Routine FadeOutAndDestroy();
    void Fade(float t);

    std::unique_ptr<ClampedLinearSeeker> _uInfluence;
    std::unique_ptr<ClampedLinearSeeker> _vInfluence;
    Engine::Vector2 m_uv{0, 0};
    float _animTime = 0;
    bool _isDestroying = false;
    Vitrel::CallbackChannel m_update;
    Vitrel::CallbackChannel m_fixedUpdate;
};

}  // namespace Vitrel::Gameplay
