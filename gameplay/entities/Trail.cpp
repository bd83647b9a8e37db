/*
 * Draws a ribbon behind a moving target by rebuilding a mesh from sampled positions. OnEnable sets
 * up the mesh, the sampler and a coroutine that raises a flag after each physics step. LateUpdate
 * passes that flag to the sampler, which asks this trail for position and speed, and then writes a
 * pair of vertices per sample. The index buffer is written once, so the number of vertices must
 * stay fixed and unused points are folded away.
 */
#include "gameplay/entities/Trail.h"

#include <cmath>
#include <limits>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/GameEntityMono.h"

namespace Vitrel::Gameplay {
namespace {

// The bat trail's fixed speed: with the 1/45 s rule it samples every 3 units.
constexpr float kBatSpeedSqr = 135.0f * 135.0f;

// True only when the squared distance comes out as exactly 0, since denorm_min is the smallest
// positive float.
bool Coincide(Engine::Vector3 a, Engine::Vector3 b) {
    Engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < std::numeric_limits<float>::denorm_min();
}

}  // namespace

// Copies the settings and references but not the mesh, the sampler or the coroutine; a copy makes
// its own in OnEnable.
Trail::Trail(const Trail& other)
    : Cloneable(other),
      _meshFilter(other._meshFilter),
      _meshRenderer(other._meshRenderer),
      _texture(other._texture),
      _trailWidth(other._trailWidth),
      _trailLength(other._trailLength),
      m_minSegmentDistance(other.m_minSegmentDistance),
      _target(other._target),
      _isBatTrail(other._isBatTrail),
      _supportsCoop(other._supportsCoop),
      _texturePair(other._texturePair) {}

void Trail::RepointClonedReferences(const Engine::CloneMap& map) {
    Engine::RepointClone(_meshFilter, map);
    Engine::RepointClone(_meshRenderer, map);
    Engine::RepointClone(_target, map);
}

void Trail::OnEnable() {
    // Must happen before the reparenting below, after which the parent is no longer the target.
    // When enabled again, the trail keeps the target it already has.
    if (!_target) _target = transform()->parent();
    Engine::Transform* target = _target.get();
    _gameEntityMono = target ? target->GetComponentInParent<GameEntityMono>(true) : nullptr;
    if (!_mesh) {
        _mesh = Engine::Mesh::Create();
        _mesh->MarkDynamic();
    }
    if (Engine::MeshFilter* filter = _meshFilter.get()) filter->SetSharedMesh(_mesh);
    if (Engine::MeshRenderer* renderer = _meshRenderer.get()) {
        if (auto material = renderer->material()) material->SetTexture(TexturePropertyName(), _texture);
    }
    // Needs the mesh created above. It also replaces the sampler, so an enabled trail starts
    // without old samples.
    BuildSegments();
    if (target) {
        // The mesh is built in world space while the target moves.
        transform()->SetParent(target->parent(), false);
        transform()->SetLocalPosition(Engine::Vector3());
        transform()->SetLocalRotation(Engine::Quaternion::identity());
    }
    m_physicsRoutine = StartCoroutine(PhysicsSteps());
}

void Trail::OnDisable() {
    // Without this, enabling the trail again would start a second coroutine beside the first.
    if (m_physicsRoutine) StopCoroutine(m_physicsRoutine);
    m_physicsRoutine = Engine::Coroutine();
}

void Trail::OnDestroy() {
    // The sampler is shared and can outlive this trail. It is unbound only while it still points
    // here, because SetSampler on another trail may have bound it to that one.
    if (_sampler && _sampler->Instance() == this) _sampler->UnbindFromInstance();
}

// Only raises a flag, so several physics steps within one frame lead to a single sampling call. It
// also ends the trail once the target is gone.
Base::Routine Trail::PhysicsSteps() {
    while (true) {
        co_yield Base::WaitForFixedUpdate{};
        if (!_target) {
            Destroy(true);
            co_return;
        }
        m_physicsTicked = true;
    }
}

void Trail::BuildSegments() {
    const int segments = static_cast<int>(std::lrint(_trailLength));  // halves to even
    _sampler = std::make_shared<Sampler>(this, segments + 1, m_minSegmentDistance);
    const int maxSamples = _sampler->MaxSamples();
    // Two vertices per point, with one point more than there are samples. A length of 10 gives 11
    // samples, 12 points and 24 vertices.
    const size_t vertices = static_cast<size_t>(2 * maxSamples + 2);
    _pointsData.assign(vertices, Engine::Vector3());
    _normalsData.assign(vertices, Engine::Vector3());
    _colorsData.assign(vertices, Engine::Color{1.0f, 1.0f, 1.0f, 0.6f});
    _uvsData.assign(vertices, Engine::Vector2(0.5f, 0.5f));
    _indexData.clear();
    for (int q = 0; q < maxSamples; ++q) {
        // Quad q joins points q and q + 1 through vertices d to d + 3. For 11 samples the last
        // quad starts at 20 and ends at 23, the last vertex.
        const auto d = static_cast<uint16_t>(2 * q);
        for (int i : {0, 2, 1, 2, 3, 1}) _indexData.push_back(static_cast<uint16_t>(d + i));
    }
    _mesh->Clear();
    _mesh->SetVertices(_pointsData);
    _mesh->SetIndices(_indexData, 0);
}

void Trail::WritePoint(int point, Engine::Vector3 previous, Engine::Vector3 position, float sampleTime, float now) {
    float dx = position.x - previous.x;
    float dy = position.y - previous.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // The direction of travel turned a quarter left: moving along +x gives (0, 1). A segment too
    // short to have a direction gets zero, which puts both vertices on the centre line.
    Engine::Vector3 side = length < 0.00001f ? Engine::Vector3() : Engine::Vector3(-dy / length, dx / length, 0.0f);
    const size_t v = static_cast<size_t>(2 * point);
    // The width is applied to each side, so the ribbon is twice _trailWidth across.
    _pointsData[v] = position - side * _trailWidth;
    _pointsData[v + 1] = position + side * _trailWidth;
    // Stores the sideways direction, not a normal facing out of the ribbon.
    _normalsData[v] = _normalsData[v + 1] = side;
    _uvsData[v] = Engine::Vector2(0.0f, 0.0f);
    _uvsData[v + 1] = Engine::Vector2(1.0f, 1.0f);
    // A sample of age 0 gives 1, one half as old as kFadeSeconds gives 0.5, and an older one than
    // kFadeSeconds goes below 0.
    const float t = 1.0f - (now - sampleTime) / kFadeSeconds;  // unclamped, as the shader expects
    _colorsData[v] = _colorsData[v + 1] = Engine::Color{t, t, t, t};
}

void Trail::LateUpdate() {
    if (!_sampler) return;
    // In frames without a physics step the flag is false, so the newest sample can be moved but no
    // new one is added.
    _sampler->AddOrRepositionLastSample(m_physicsTicked);
    m_physicsTicked = false;
    if (_sampler->Count() < 2) return;  // the mesh keeps its last shape

    const float now = Engine::Time::time();
    const int maxSamples = _sampler->MaxSamples();
    const int pointsCapacity = static_cast<int>(_pointsData.size() / 2);
    int written = 0;
    // The oldest sample only starts the first segment.
    Engine::Vector3 previous = _sampler->At(_sampler->StartIndex()).Value;
    for (int i = _sampler->StartIndex() + 1; i < _sampler->EndIndex() && written < maxSamples; ++i) {
        const Sample& s = _sampler->At(i);
        // Equal points give no direction to widen along. Since previous stays as it was, the next
        // distinct sample still gets a proper side.
        if (Coincide(s.Value, previous)) continue;
        WritePoint(written++, previous, s.Value, s.Number, now);
        previous = s.Value;
    }
    Engine::Vector3 head = _sampler->GetCurrentSamplePosition();
    if (!Coincide(head, previous) && written < pointsCapacity) WritePoint(written++, previous, head, 0.0f, now);

    // Folds the unused points onto the last written pair so that their quads have no area. With 5
    // of 12 points written, points 5 to 11 copy point 4; with none written, they all sit at the
    // head.
    for (int p = written; p < pointsCapacity; ++p) {
        const size_t v = static_cast<size_t>(2 * p);
        if (written > 0) {
            const size_t last = static_cast<size_t>(2 * (written - 1));
            _pointsData[v] = _pointsData[last];
            _pointsData[v + 1] = _pointsData[last + 1];
            _uvsData[v] = _uvsData[last];
            _uvsData[v + 1] = _uvsData[last + 1];
        } else {
            _pointsData[v] = _pointsData[v + 1] = head;
        }
        _colorsData[v] = _colorsData[v + 1] = Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
    _mesh->SetVertices(_pointsData);
    _mesh->SetUVs(0, std::span<const Engine::Vector2>(_uvsData));
    _mesh->SetColors(_colorsData);
    _mesh->SetNormals(_normalsData);
}

// A bat trail follows the transform of the entity found in OnEnable, other trails the target
// itself. Either falls back to the origin when its object is gone.
Engine::Vector3 Trail::WorldPosition() const {
    if (_isBatTrail) {
        GameEntityMono* mono = _gameEntityMono.get();
        return mono ? mono->transform()->position() : Engine::Vector3();
    }
    Engine::Transform* target = _target.get();
    return target ? target->position() : Engine::Vector3();
}

float Trail::SpeedSqr() const {
    if (_isBatTrail) return kBatSpeedSqr;
    GameEntityMono* mono = _gameEntityMono.get();
    Engine::Rigidbody2D* body = mono ? mono->Rigidbody2D() : nullptr;
    // A speed of 0 makes the sampler's distance limit 0, so it then adds a sample whenever adding
    // is allowed.
    if (!body) return 0.0f;
    Engine::Vector2 v = body->velocity();
    return v.x * v.x + v.y * v.y;
}

void Trail::Destroy(bool isIngame) {
    // Listeners are told first, while the game object has not yet been handed over for
    // destruction.
    Destroyed.Invoke(this, isIngame);
    Engine::Object::Destroy(gameObject());
}

void Trail::PlayerChange(int playerIndex) {
    if (!_supportsCoop) return;
    std::shared_ptr<Engine::Texture> texture =
        playerIndex == 1 ? _texturePair.Texture1 : playerIndex == 0 ? _texturePair.Texture0 : nullptr;
    // Skips setting the same texture again. A null texture, from an index other than 0 or 1, does
    // not take this shortcut and is set on the material.
    if (texture && texture == _currentTexture) return;
    if (Engine::MeshRenderer* renderer = _meshRenderer.get()) {
        if (auto material = renderer->material()) material->SetTexture(TexturePropertyName(), texture);
    }
    _currentTexture = std::move(texture);
}

void Trail::ParentDestroyed(IDestroyable* entity, bool) {
    // Puts the trail back under its target, which OnEnable had made its sibling. The local pose is
    // kept, not the world pose.
    if (Engine::Transform* target = _target.get()) transform()->SetParent(target, false);
    if (entity) entity->RemoveDestroyed(DestroyHandler(this, &Trail::ParentDestroyed));
}

void Trail::SetSampler(std::shared_ptr<Sampler> sampler) {
    _sampler = std::move(sampler);
    // From here on the adopted sampler reads position and speed from this trail, while the samples
    // it already holds stay and are drawn by LateUpdate.
    if (_sampler) _sampler->SetInstance(this);
}

}  // namespace Vitrel::Gameplay
