#pragma once
// The component on the root of every entity template: the scene side of a
// GameEntity. It names the parts the entity drives (body, physical and
// visual children, trail, audio outlet, damage renderer), is bound to at most
// one entity at a time (templates are pooled, so it is bound and unbound many
// times), relays the engine's contact and trigger reports, and shows a
// damageable entity's damage on its renderer.
#include <memory>

#include "base/Delegate.h"
#include "base/Event.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionReceiver2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/entities/EntityInterfaces.h"
#include "shell/audio/AudioId.h"

namespace Engine {
class Template;
}
namespace Vitrel::Audio {
class AudioControllerProvider;
class IAudioController;
}  // namespace Vitrel::Audio

namespace Vitrel::Gameplay {

class GameEntity;
class Trail;

class GameEntityMono final : public Engine::Cloneable<GameEntityMono>, public Engine::ICollisionReceiver2D {
public:
    using ContactHandler = Base::Delegate<void(const Engine::Collision2D&)>;

    // The shared damage display: one property block for every renderer.
    struct ShaderProp {
        static int Brick1Damage();
        static Engine::MaterialPropertyBlock& TmpPropertyBlock();
    };

    // Authored.
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;  // may sit on a child
    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    Engine::Ref<Engine::MeshRenderer> _damageableRenderer;  // optional
    Engine::Ref<Engine::GameObject> m_physical;
    Engine::Ref<Engine::GameObject> m_visual;  // optional
    Engine::Ref<Trail> m_trail;                 // optional

    // Public relays of the engine's reports; the bound entity's stay handler
    // is one of the CollisionStay subscribers.
    Base::Event<const Engine::Collision2D&> OnCollisionEnter;
    Base::Event<const Engine::Collision2D&> CollisionStay;
    Base::Event<const Engine::Collision2D&> OnCollisionExit;
    Base::Event<Engine::Collider2D*> TriggerEntered;
    Base::Event<Engine::Collider2D*> TriggerExited;

    GameEntityMono() = default;
    // A copy takes the authored parts only: it starts unbound, with no relays.
    GameEntityMono(const GameEntityMono& other);
    // The entity component on a template's root, or null (no template, no
    // root, or a root without one).
    static GameEntityMono* Of(const std::shared_ptr<Engine::Template>& entityTemplate);
    void RepointClonedReferences(const Engine::CloneMap& map) override;

    // The sound outlet of every entity and behaviour (null without a provider).
    Audio::IAudioController* AudioController() const;
    // Plays a sound through the audio outlet (nothing without one), pitch 1.
    void PlaySound(Audio::AudioId id, bool loop = false) const;
    Engine::Rigidbody2D* Rigidbody2D() const { return _rigidbody.get(); }
    Engine::GameObject* Physical() const { return m_physical.get(); }
    Engine::GameObject* Visual() const { return m_visual.get(); }
    Trail* GetTrail() const { return m_trail.get(); }
    // The bound entity, or null.
    std::shared_ptr<Gameplay::GameEntity> GameEntity() const { return m_gameEntity.lock(); }
    void SetGameEntity(const std::shared_ptr<Gameplay::GameEntity>& entity) { m_gameEntity = entity; }
    bool IsBinded() const { return !m_gameEntity.expired(); }

    void BindToGameEntity(const std::shared_ptr<Gameplay::GameEntity>& entity, ContactHandler onCollisionEnter);
    void UnbindFromGameEntity();
    void OnHPChanged(IDamageable* damageable, float amount);
    // The scene object's self-destruction, bound to authored animation
    // events; an unbound component ignores it.
    void Destroy();

    // The contact-begins relay shared with GameEntityMonoRigidbody.
    void RelayCollisionEnter(const Engine::Collision2D& collision);

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { RelayCollisionEnter(collision); }
    void OnCollisionStay2D(const Engine::Collision2D& collision) override { CollisionStay.Invoke(collision); }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override { OnCollisionExit.Invoke(collision); }
    void OnTriggerEnter2D(Engine::Collider2D* other) override { TriggerEntered.Invoke(other); }
    void OnTriggerExit2D(Engine::Collider2D* other) override { TriggerExited.Invoke(other); }

private:
    std::weak_ptr<Gameplay::GameEntity> m_gameEntity;
    IDamageable* _damageable = nullptr;  // the bound entity when it is damageable
    ContactHandler _onCollisionEnter;
};

// Relays the contacts that arrive on a child object carrying the entity's
// rigid body to the root's GameEntityMono. Triggers on the child are not relayed.
class GameEntityMonoRigidbody final : public Engine::Cloneable<GameEntityMonoRigidbody>,
                                      public Engine::ICollisionReceiver2D {
public:
    Engine::Ref<GameEntityMono> _gameEntityMono;  // authored

    GameEntityMono* gameEntityMono() const { return _gameEntityMono.get(); }
    void RepointClonedReferences(const Engine::CloneMap& map) override { Engine::RepointClone(_gameEntityMono, map); }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
};

}  // namespace Vitrel::Gameplay
