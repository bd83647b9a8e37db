#include "gameplay/entities/effects/DerirazizaGustFX.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Transform.h"

namespace Vitrel::Gameplay {
namespace {

using Engine::Vector3;

constexpr auto kStream = Engine::ParticleSystemCustomData::Custom1;

}  // namespace

DerirazizaGustFX::DerirazizaGustFX(const DerirazizaGustFX& other)
    : Engine::Cloneable<DerirazizaGustFX>(other),
      m_particleSystem(other.m_particleSystem),
      m_minRotationVelocity(other.m_minRotationVelocity),
      m_maxRotationVelocity(other.m_maxRotationVelocity) {}

DerirazizaGustFX::~DerirazizaGustFX() { Dispose(); }

void DerirazizaGustFX::Awake() {
    Engine::ParticleSystem* system = m_particleSystem.get();
    if (!system) {
        Engine::Debug::LogError("DerirazizaGustFX has no particle system: the gust keeps its plain motion", this);
        return;
    }
    system->EnableCustomData(kStream);
    m_job.MinRotationVelocity = m_minRotationVelocity;
    m_job.MaxRotationVelocity = m_maxRotationVelocity;
    Dispose();
    m_startParticleDatas.assign(static_cast<size_t>(std::max(system->main().maxParticles, 0)), StartParticleData());
    m_job.StartParticleDatas = m_startParticleDatas;
}

void DerirazizaGustFX::OnDestroy() { Dispose(); }

void DerirazizaGustFX::Dispose() {
    m_job.StartParticleDatas = {};
    m_startParticleDatas = {};
}

void DerirazizaGustFX::OnParticleUpdateJobScheduled() {
    Engine::ParticleSystem* system = m_particleSystem.get();
    if (!system || m_startParticleDatas.empty() || !isActiveAndEnabled()) return;
    Engine::Transform* t = transform();
    m_job.Origin = t->position();
    m_job.LocalForwardVector = t->forward();
    m_job.LocalRightVector = t->right();
    m_job.LocalUpVector = t->up();
    // Both calls return once their job is done, so the array is never
    // shared with a running job when the main thread reaches it again.
    system->ScheduleUpdateJob(RealignJob{m_startParticleDatas}, std::max(system->particleCount(), 1));
    system->ScheduleUpdateJob(m_job, kBatchSize);
}

void DerirazizaGustFX::RealignJob::operator()(const Engine::ParticleSystemJobData& data, int start, int) const {
    if (start != 0 || data.customData1.empty()) return;
    const int size = static_cast<int>(StartParticleDatas.size());
    const int count = std::min(data.count, size);
    int from = 0;  // entries before it are placed or belong to dead particles
    for (int i = 0; i < count; ++i) {
        // The particles the update job has not seen yet come last.
        if (data.customData1[static_cast<size_t>(i)].w == 0.0f) break;
        const uint32_t seed = data.randomSeeds[static_cast<size_t>(i)];
        int k = from;
        while (k < size && StartParticleDatas[static_cast<size_t>(k)].RandomSeed != seed) ++k;
        if (k == size) {
            // Not found (only with repeated seeds): keep what the slot holds.
            from = i + 1;
            continue;
        }
        // k >= i always: entries only move towards the front.
        if (k != i) StartParticleDatas[static_cast<size_t>(i)] = StartParticleDatas[static_cast<size_t>(k)];
        from = k + 1;
    }
}

void DerirazizaGustFX::UpdateParticlesJob::operator()(const Engine::ParticleSystemJobData& data, int start,
                                                      int count) const {
    if (data.customData1.empty()) return;
    // A system grown beyond its size at creation keeps its plain motion for
    // the extra particles.
    const int end = std::min(start + count, static_cast<int>(StartParticleDatas.size()));
    for (int index = start; index < end; ++index) {
        const auto i = static_cast<size_t>(index);
        Engine::Vector4& c = data.customData1[i];
        StartParticleData& s = StartParticleDatas[i];
        Vector3& position = data.positions[i];
        if (c.w == 0.0f) {
            // New: remember where and in which frame it was born. A radius
            // of at least the smallest positive float marks it as seen.
            const Vector3 d = position - Origin;
            c = Engine::Vector4(Origin.x, Origin.y, Origin.z,
                                std::max(d.magnitude(), std::numeric_limits<float>::denorm_min()));
            s.StartForwardVector = LocalForwardVector;
            s.StartRightVector = LocalRightVector;
            s.StartUpVector = LocalUpVector;
            s.StartAngle = std::atan2(Vector3::Dot(d, LocalUpVector), Vector3::Dot(d, LocalRightVector));
            s.RandomSeed = data.randomSeeds[i];
            continue;
        }
        const Vector3 v = data.velocities[i];
        const float speed = v.magnitude();
        const float along = Vector3::Dot(s.StartForwardVector, v);
        const float angle = speed > 0.0f ? std::acos(std::clamp(along / speed, -1.0f, 1.0f)) : 0.0f;
        const float life = data.aliveTimePercent[i] * 0.01f;
        // An endless particle has no share of its life: it stays at its start.
        const float inverseLifetime = data.inverseStartLifetimes[i];
        const float age = inverseLifetime > 0.0f ? life / inverseLifetime : 0.0f;
        const float travelled = age * along;
        const float radius = c.w + travelled * std::tan(angle);
        const float spin = MinRotationVelocity + (MaxRotationVelocity - MinRotationVelocity) *
                                                     (static_cast<float>(data.randomSeeds[i]) * 0x1p-32f);
        const float phase = s.StartAngle + life * spin;
        position = Vector3(c.x, c.y, c.z) + s.StartForwardVector * travelled +
                   (s.StartRightVector * std::cos(phase) + s.StartUpVector * std::sin(phase)) * radius;
    }
}

}  // namespace Vitrel::Gameplay
