/*
 * Connects a scene object to its entity and carries contacts and hit point changes between them.
 * Binding stores a weak reference, the entity's contact handler and, for a damageable entity, a
 * hit point subscription that redraws the damage. Contacts from the root or from a child body meet
 * in RelayCollisionEnter, which serves the entity before the public subscribers.
 * UnbindFromGameEntity ends the binding and leaves the scene object alone, while Destroy may also
 * remove the object and its trail.
 */
#include "gameplay/entities/GameEntityMono.h"

#include "engine/content/Template.h"
#include "engine/render/Shader.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/Trail.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay {

int GameEntityMono::ShaderProp::Brick1Damage() {
    static const int s_id = Engine::Shader::PropertyToID("Brick_1_Damage");
    return s_id;
}

// The block is shared, so a caller must set its values just before handing it to a renderer.
Engine::MaterialPropertyBlock& GameEntityMono::ShaderProp::TmpPropertyBlock() {
    static Engine::MaterialPropertyBlock s_block;
    return s_block;
}

GameEntityMono* GameEntityMono::Of(const std::shared_ptr<Engine::Template>& entityTemplate) {
    return entityTemplate && entityTemplate->root() ? entityTemplate->root()->GetComponent<GameEntityMono>() : nullptr;
}

// Members missing from this list start at their defaults, so a new authored field has to be added
// here by hand.
GameEntityMono::GameEntityMono(const GameEntityMono& other)
    : Cloneable(other),
      _rigidbody(other._rigidbody),
      _audioProvider(other._audioProvider),
      _damageableRenderer(other._damageableRenderer),
      m_physical(other.m_physical),
      m_visual(other.m_visual),
      m_trail(other.m_trail) {}

// The copied references still point into the source's tree until they are mapped to the clone's
// own parts. A new reference to a part of the tree needs a line here too.
void GameEntityMono::RepointClonedReferences(const Engine::CloneMap& map) {
    Engine::RepointClone(_rigidbody, map);
    Engine::RepointClone(_damageableRenderer, map);
    Engine::RepointClone(m_physical, map);
    Engine::RepointClone(m_visual, map);
    Engine::RepointClone(m_trail, map);
}

Audio::IAudioController* GameEntityMono::AudioController() const {
    return _audioProvider ? _audioProvider->Controller() : nullptr;
}

void GameEntityMono::PlaySound(Audio::AudioId id, bool loop) const {
    if (Audio::IAudioController* audio = AudioController()) audio->Play(id, loop, 1.0f);
}

// Unbind a previous damageable entity first: _damageable is overwritten here without dropping its
// subscription.
void GameEntityMono::BindToGameEntity(const std::shared_ptr<Gameplay::GameEntity>& entity, ContactHandler onCollisionEnter) {
    m_gameEntity = entity;
    _onCollisionEnter = std::move(onCollisionEnter);
    _damageable = dynamic_cast<IDamageable*>(entity.get());
    if (_damageable) _damageable->AddHPChanged(IDamageable::HPChangedHandler(this, &GameEntityMono::OnHPChanged));
    if (Trail* trail = m_trail.get())
        entity->AddDestroyed(IDestroyable::DestroyHandler(trail, &Trail::ParentDestroyed));
}

// _damageable is a raw pointer into the entity, so it is used only while the weak reference shows
// the entity is still alive.
void GameEntityMono::UnbindFromGameEntity() {
    if (_damageable && !m_gameEntity.expired())
        _damageable->RemoveHPChanged(IDamageable::HPChangedHandler(this, &GameEntityMono::OnHPChanged));
    _damageable = nullptr;
    m_gameEntity.reset();
}

void GameEntityMono::OnHPChanged(IDamageable* damageable, float) {
    Engine::MeshRenderer* renderer = _damageableRenderer.get();
    if (!renderer || !damageable) return;
    // The value is 0 at full hit points and 1 when none are left.
    Engine::MaterialPropertyBlock& block = ShaderProp::TmpPropertyBlock();
    // Not clamped: a brick healed above its first hit points shows a negative value.
    block.SetFloat(ShaderProp::Brick1Damage(), 1.0f - damageable->CurrentHp() / damageable->InitialHp());
    renderer->SetPropertyBlock(block);
}

void GameEntityMono::Destroy() {
    // The strong reference keeps the entity alive to the end of this call, even after the binding
    // is reset. A second call finds no binding and returns.
    std::shared_ptr<Gameplay::GameEntity> entity = m_gameEntity.lock();
    if (!entity) return;  // an animation event on an unbound template copy
    if (_damageable) _damageable->RemoveHPChanged(IDamageable::HPChangedHandler(this, &GameEntityMono::OnHPChanged));
    _damageable = nullptr;
    _onCollisionEnter = ContactHandler();
    const bool autoDestroy = entity->IsMonoAutoDestroy();
    m_gameEntity.reset();
    // Without auto-destroy the scene object stays in place, now unbound.
    if (!autoDestroy) return;
    if (Trail* trail = m_trail.get()) Engine::Object::Destroy(trail->gameObject());
    Engine::Object::Destroy(gameObject());
}

void GameEntityMono::RelayCollisionEnter(const Engine::Collision2D& collision) {
    if (!m_gameEntity.expired() && _onCollisionEnter) {
        // Holds the entity through its handlers.
        std::shared_ptr<Gameplay::GameEntity> entity = m_gameEntity.lock();
        if (entity) _onCollisionEnter(collision);
    }
    // Raised with or without a bound entity, and after the entity's own handler.
    if (OnCollisionEnter.HasHandlers()) OnCollisionEnter.Invoke(collision);
}

void GameEntityMonoRigidbody::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (GameEntityMono* root = _gameEntityMono.get()) root->RelayCollisionEnter(collision);
}

// Stay and exit contacts go straight to the root's events, with no check for a bound entity.
void GameEntityMonoRigidbody::OnCollisionStay2D(const Engine::Collision2D& collision) {
    if (GameEntityMono* root = _gameEntityMono.get()) root->CollisionStay.Invoke(collision);
}

void GameEntityMonoRigidbody::OnCollisionExit2D(const Engine::Collision2D& collision) {
    if (GameEntityMono* root = _gameEntityMono.get()) root->OnCollisionExit.Invoke(collision);
}

}  // namespace Vitrel::Gameplay
