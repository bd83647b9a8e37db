#pragma once
// The ribbon behind a ball (or a bat whose template asks for it): a dynamic
// triangle-strip mesh rebuilt every frame, late, from a Sampler that takes
// its samples after physics steps. The ribbon fades with each sample's age
// over 0.4 s. While enabled, the trail object sits beside its target (under
// the target's parent) so the mesh is built in world space.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "gameplay/entities/Sampler.h"

namespace Vitrel::Gameplay {

class GameEntityMono;

// The ribbon textures of player 0 and player 1 (co-op templates).
class TrailTexturePair final {
public:
    std::shared_ptr<Engine::Texture> Texture0;
    std::shared_ptr<Engine::Texture> Texture1;
};

class Trail final : public Engine::Cloneable<Trail>, public IInstance {
public:
    static constexpr float kFadeSeconds = 0.4f;
    static const char* TexturePropertyName() { return "m_Textured_1_tex"; }

    // Authored, with the template defaults.
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<Engine::Texture> _texture;
    float _trailWidth = 3.2f;  // half the ribbon's width
    float _trailLength = 25.0f;  // segments
    float m_minSegmentDistance = 5.0f;
    Engine::Ref<Engine::Transform> _target;  // the parent when not set
    bool _isBatTrail = false;
    bool _supportsCoop = false;
    TrailTexturePair _texturePair;

    // (trail, isIngame)
    Base::Event<IDestroyable*, bool> Destroyed;

    Trail() = default;
    // A copy takes the authored fields only.
    Trail(const Trail& other);
    void RepointClonedReferences(const Engine::CloneMap& map) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // IInstance
    Engine::Vector3 WorldPosition() const override;
    float SpeedSqr() const override;
    // IDestroyable
    void AddDestroyed(DestroyHandler handler) override { Destroyed.Add(std::move(handler)); }
    void RemoveDestroyed(const DestroyHandler& handler) override { Destroyed.Remove(handler); }
    // Raises Destroyed, then destroys the trail's scene object.
    void Destroy(bool isIngame) override;

    // Co-op templates: player 1's texture for player 1, player 0's for 0.
    void PlayerChange(int playerIndex);
    // The entity swapped or gave back its scene object: the trail returns
    // under its target and stops listening to that entity.
    void ParentDestroyed(IDestroyable* entity, bool isInGame);
    // Hand-over of the samples between templates of one ball.
    const std::shared_ptr<Sampler>& GetSampler() const { return _sampler; }
    void SetSampler(std::shared_ptr<Sampler> sampler);

    // What the last rebuild produced (tests and tools).
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return _mesh; }
    int VertexCount() const { return static_cast<int>(_pointsData.size()); }
    int IndexCount() const { return static_cast<int>(_indexData.size()); }
    const std::shared_ptr<Engine::Texture>& CurrentTexture() const { return _currentTexture; }

private:
    void BuildSegments();
    void WritePoint(int point, Engine::Vector3 previous, Engine::Vector3 position, float sampleTime, float now);
    Base::Routine PhysicsSteps();

    std::shared_ptr<Sampler> _sampler;
    std::vector<Engine::Vector3> _pointsData;
    std::vector<Engine::Vector3> _normalsData;
    std::vector<Engine::Color> _colorsData;
    std::vector<Engine::Vector2> _uvsData;
    std::vector<uint16_t> _indexData;
    std::shared_ptr<Engine::Mesh> _mesh;
    std::shared_ptr<Engine::Texture> _currentTexture;
    Engine::Ref<GameEntityMono> _gameEntityMono;
    Engine::Coroutine m_physicsRoutine;
    bool m_physicsTicked = false;
};

}  // namespace Vitrel::Gameplay
