/*
 * Runs the particle simulation over parallel arrays in which index i is the same particle
 * throughout. A fresh Play resets the clock and reseeds the random stream; LateUpdate or Simulate
 * then calls Step, which ages, compacts and moves particles, emits new ones through EmitOne,
 * refreshes ages and sizes, runs the job hooks, and ends with the bounds and the stop check. Emit
 * and SetParticles add particles outside that cycle. Code that adds or removes a particle must
 * keep all the arrays the same length, except custom streams that are off, which stay empty.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A particle's own 0..1 draw for two-constant modes, from its seed.
float SeedFraction(uint32_t seed) { return static_cast<float>(seed) * 0x1p-32f; }

// Adding an odd step visits all 2^32 values before one repeats, and the atomic counter gives
// simultaneous callers different seeds. The start is fixed, so each run draws the same sequence of
// seeds.
uint32_t AutoSeed() {
    static std::atomic<uint32_t> s_counter{0x9E3779B9u};
    return s_counter.fetch_add(0x6D2B79F5u);
}
}  // namespace

// Copies settings only: the clone starts stopped, with no particles. Its custom streams can be
// marked enabled while empty because there are no positions to match yet. The cached hooks are
// left out since they belong to the source's object; the clone looks up its own.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable<ParticleSystem>(other),
      m_main(other.m_main),
      m_emission(other.m_emission),
      m_shape(other.m_shape),
      m_sizeOverLifetime(other.m_sizeOverLifetime),
      m_seed(other.m_seed),
      m_autoSeed(other.m_autoSeed),
      m_customEnabled{other.m_customEnabled[0], other.m_customEnabled[1]} {}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
    if (!withChildren || !gameObject()) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::OnEnable() {
    if (m_main.playOnAwake && !m_playing && particleCount() == 0) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps.m_paused = false;
        // On a system that is already playing, Play only lifts the pause: time, bursts and the
        // random stream carry on. Otherwise they restart, while particles left from an earlier run
        // stay alive.
        if (ps.m_playing) return;
        ps.m_playing = true;
        ps.m_emitting = true;
        ps.m_stopReported = false;
        ps.m_time = 0.0f;
        ps.m_emitAccumulator = 0.0f;
        ps.m_nextBurst = 0;
        ps.m_random.Seed(ps.m_autoSeed ? AutoSeed() : ps.m_seed);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        const bool wasPlaying = ps.m_playing;
        ps.m_playing = false;
        ps.m_emitting = false;
        ps.m_paused = false;
        // The outer walk already reaches the children, so each call clears just its own system.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.Clear(false);
        if (wasPlaying) ps.m_stopReported = false;
        ps.CheckStopped();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.m_playing) ps.m_paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps.m_positions.clear();
        ps.m_velocities.clear();
        ps.m_startLifetimes.clear();
        ps.m_remaining.clear();
        ps.m_alivePercent.clear();
        ps.m_inverseLifetimes.clear();
        ps.m_startSizes.clear();
        ps.m_sizes.clear();
        ps.m_colors.clear();
        ps.m_seeds.clear();
        for (std::vector<Vector4>& stream : ps.m_custom) stream.clear();
        ps.m_bounds = Bounds(ps.transform() ? ps.transform()->position() : Vector3(), {});
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < m_main.maxParticles; ++i) EmitOne();
    UpdateBounds();
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    for (int i = 0; i < count && particleCount() < m_main.maxParticles; ++i) EmitOne(&params);
    UpdateBounds();
}

// Appends one particle. Callers check maxParticles first, as there is no check here. The draws
// come from m_random in a fixed order (shape, speed, start size, seed), so adding or moving a draw
// changes what a given seed produces. Speed and size draws are made even when the result is not
// used.
void ParticleSystem::EmitOne(const ParticleEmitParams* params) {
    ParticleRandom& r = m_random;
    Vector3 pos, dir{0, 0, 1};
    if (m_shape.enabled) {
        const float radius = m_shape.radius;
        switch (m_shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                Vector3 p;
                do {
                    // Rejecting points outside the unit ball keeps the spread even through its
                    // volume. The braces make the three draws run left to right, so a seed gives
                    // the same point with any compiler.
                    p = {r.Range(-1, 1), r.Range(-1, 1), r.Range(-1, 1)};
                } while (p.sqrMagnitude() > 1.0f);
                if (m_shape.shapeType == ParticleSystemShapeType::Hemisphere) p.z = std::fabs(p.z);
                pos = p * radius;
                dir = p.sqrMagnitude() > 1e-12f ? p.normalized() : Vector3(0, 0, 1);
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // The square root spreads points evenly over the disc: a draw of 0.25 gives d =
                // 0.5, and the inner half of the radius holds a quarter of the area. The tilt
                // grows with d, so with an angle of 25 that particle leans 12.5 degrees, while one
                // at the centre goes straight along z.
                const float a = r.Range(0, 2 * Mathf::PI), d = std::sqrt(r.Value());
                const float c = std::cos(a), s = std::sin(a);
                const float tilt = m_shape.angle * Mathf::Deg2Rad * d;
                pos = {c * d * radius, s * d * radius, 0};
                dir = {c * std::sin(tilt), s * std::sin(tilt), std::cos(tilt)};
                break;
            }
            case ParticleSystemShapeType::Circle: {
                const float a = r.Range(0, 2 * Mathf::PI), d = std::sqrt(r.Value());
                pos = {std::cos(a) * d * radius, std::sin(a) * d * radius, 0};
                dir = {std::cos(a), std::sin(a), 0};
                break;
            }
            case ParticleSystemShapeType::Box:
                pos = {r.Range(-0.5f, 0.5f) * m_shape.boxSize.x, r.Range(-0.5f, 0.5f) * m_shape.boxSize.y,
                       r.Range(-0.5f, 0.5f) * m_shape.boxSize.z};
                break;
            case ParticleSystemShapeType::Edge:
                pos = {r.Range(-radius, radius), 0, 0};
                dir = {0, 1, 0};
                break;
        }
        const Quaternion rot = Quaternion::Euler(m_shape.rotation);
        // Scale comes before rotation so that it acts along the shape's own axes. The direction is
        // only rotated, which keeps the shape's scale out of the speed.
        pos = rot * Vector3::Scale(pos, m_shape.scale) + m_shape.position;
        dir = rot * dir;
    }
    // World particles are converted once, here, and no longer follow the object; local ones stay
    // relative to it.
    const bool world = m_main.simulationSpace == ParticleSystemSimulationSpace::World && transform();
    if (params && params->position) {
        // The given point, spread by the shape (in the system's scale and
        // turn) when asked.
        const Vector3 spread = !params->applyShapeToPosition ? Vector3() : world ? transform()->TransformVector(pos) : pos;
        pos = *params->position + spread;
        if (world) dir = transform()->TransformDirection(dir);
    } else if (world) {
        pos = transform()->TransformPoint(pos);
        dir = transform()->TransformDirection(dir);
    }
    const float speed = r.Range(m_main.startSpeedMin, m_main.startSpeedMax);
    // A lifetime of zero or less also means endless. Subtracting dt from infinity leaves infinity,
    // so Step never drops such a particle.
    const float life = m_main.startLifetime > 0 ? m_main.startLifetime : kInfinity;
    const float duration = std::max(m_main.duration, 1e-6f);
    const float startSize = m_main.startSize.Evaluate(m_time / duration, r.Value());
    const uint32_t seed = r.Next();
    m_positions.push_back(pos);
    m_velocities.push_back(params && params->velocity ? *params->velocity : dir * speed);
    m_startLifetimes.push_back(life);
    m_remaining.push_back(life);
    m_alivePercent.push_back(0.0f);
    m_inverseLifetimes.push_back(std::isinf(life) ? 0.0f : 1.0f / life);
    m_startSizes.push_back(startSize);
    // Uses the same seed fraction as UpdateSizes, so a two-constants pick does not change after
    // the first frame.
    m_sizes.push_back(m_sizeOverLifetime.enabled ? startSize * m_sizeOverLifetime.size.Evaluate(0.0f, SeedFraction(seed))
                                                 : startSize);
    m_colors.push_back(m_main.startColor);
    m_seeds.push_back(seed);
    for (int k = 0; k < 2; ++k)
        if (m_customEnabled[k]) m_custom[k].push_back({});
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds > 0) Step(seconds);
}

void ParticleSystem::LateUpdate() {
    if (m_paused) return;
    // A stopped system keeps stepping until its last particle is gone, which is what lets the stop
    // action run.
    if (!m_playing && particleCount() == 0) return;
    const float dt = m_main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Step(dt);
}

void ParticleSystem::Step(float dt) {
    // Age, drop the dead (keeping the order of the rest), move.
    size_t w = 0;
    const Vector3 gravity{0, -9.81f * m_main.gravityModifier, 0};
    for (size_t i = 0; i < m_positions.size(); ++i) {
        m_remaining[i] -= dt;
        // Survivors slide down to w, which never passes i, so nothing unread is overwritten. If
        // particle 1 of 0 to 3 expires, 2 moves to 1 and 3 to 2, and w ends at 3. m_alivePercent
        // is not moved because it is recomputed below.
        if (m_remaining[i] <= 0.0f) continue;
        if (w != i) {
            m_positions[w] = m_positions[i];
            m_velocities[w] = m_velocities[i];
            m_startLifetimes[w] = m_startLifetimes[i];
            m_remaining[w] = m_remaining[i];
            m_inverseLifetimes[w] = m_inverseLifetimes[i];
            m_startSizes[w] = m_startSizes[i];
            m_sizes[w] = m_sizes[i];
            m_colors[w] = m_colors[i];
            m_seeds[w] = m_seeds[i];
            for (int k = 0; k < 2; ++k)
                if (m_customEnabled[k]) m_custom[k][w] = m_custom[k][i];
        }
        m_velocities[w] += gravity * dt;
        m_positions[w] += m_velocities[w] * dt;
        ++w;
    }
    // The min keeps disabled custom streams empty; a plain resize to w would fill them.
    auto shrink = [w](auto& v) { v.resize(std::min(v.size(), w)); };
    shrink(m_positions);
    shrink(m_velocities);
    shrink(m_startLifetimes);
    shrink(m_remaining);
    shrink(m_inverseLifetimes);
    shrink(m_startSizes);
    shrink(m_sizes);
    shrink(m_colors);
    shrink(m_seeds);
    for (std::vector<Vector4>& stream : m_custom) shrink(stream);

    if (m_playing && m_emitting) {
        m_time += dt;
        if (m_emission.enabled) {
            m_emitAccumulator += m_emission.rateOverTime * dt;
            // The fraction carries over between steps: at rate 10 and dt 0.04, two steps reach
            // 0.8, and the third reaches 1.2, emits one and keeps 0.2. Particles refused by
            // maxParticles are dropped, not saved for later.
            const int n = static_cast<int>(m_emitAccumulator);
            m_emitAccumulator -= static_cast<float>(n);
            for (int i = 0; i < n && particleCount() < m_main.maxParticles; ++i) EmitOne();
            // Bursts must be sorted by time, because the loop waits at the first one still ahead.
            while (m_nextBurst < m_emission.bursts.size() && m_emission.bursts[m_nextBurst].time <= m_time) {
                for (int i = 0; i < m_emission.bursts[m_nextBurst].count && particleCount() < m_main.maxParticles; ++i)
                    EmitOne();
                ++m_nextBurst;
            }
        }
        if (m_time >= m_main.duration) {
            if (m_main.loop) {
                // Keeps the overshoot so that loops do not drift: with duration 5, a time of 5.02
                // becomes 0.02.
                m_time = std::fmod(m_time, std::max(m_main.duration, 1e-6f));
                m_nextBurst = 0;
            } else {
                m_playing = false;
                m_emitting = false;
            }
        }
    }
    // A life of 5 with 3 left gives 40 percent. The order from here on matters: sizes read these
    // percentages, hooks may move particles before the bounds are taken, and the stop check comes
    // last because its action can disable or destroy the object.
    m_alivePercent.resize(m_positions.size());
    for (size_t i = 0; i < m_positions.size(); ++i)
        m_alivePercent[i] = std::isinf(m_startLifetimes[i])
                                ? 0.0f
                                : 100.0f * (1.0f - m_remaining[i] / m_startLifetimes[i]);
    UpdateSizes();
    RunJobHooks();
    UpdateBounds();
    CheckStopped();
}

void ParticleSystem::UpdateSizes() {
    if (!m_sizeOverLifetime.enabled) {
        std::copy(m_startSizes.begin(), m_startSizes.end(), m_sizes.begin());
        return;
    }
    const ParticleMinMaxCurve& curve = m_sizeOverLifetime.size;
    for (size_t i = 0; i < m_sizes.size(); ++i)
        m_sizes[i] = m_startSizes[i] * curve.Evaluate(m_alivePercent[i] * 0.01f, SeedFraction(m_seeds[i]));
}

void ParticleSystem::RunJobHooks() {
    if (!gameObject() || m_positions.empty()) return;
    const uint64_t revision = GameObject::componentListRevision();
    // An empty result is cached too, so a system without hooks skips the search until the revision
    // changes.
    if (!m_hooksKnown || m_hooksRevision != revision) {
        m_hooks = gameObject()->GetComponents<IParticleUpdateJobScheduler>();
        m_hooksRevision = revision;
        m_hooksKnown = true;
    }
    if (m_hooks.empty()) return;
    // A copy: a hook may change the object's components.
    const std::vector<IParticleUpdateJobScheduler*> hooks = m_hooks;
    for (IParticleUpdateJobScheduler* hook : hooks) {
        auto* behaviour = dynamic_cast<Behaviour*>(hook);
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        hook->OnParticleUpdateJobScheduled();
    }
}

void ParticleSystem::ScheduleUpdateJob(std::function<void(const ParticleSystemJobData&, int, int)> job, int batchSize) {
    ParticleSystemJobData data;
    data.count = particleCount();
    data.positions = m_positions;
    data.velocities = m_velocities;
    m_alivePercent.resize(m_positions.size());
    data.aliveTimePercent = m_alivePercent;
    data.inverseStartLifetimes = m_inverseLifetimes;
    data.randomSeeds = m_seeds;
    if (m_customEnabled[0]) data.customData1 = m_custom[0];
    if (m_customEnabled[1]) data.customData2 = m_custom[1];
    RunParticleJob(data, batchSize, job);
}

void ParticleSystem::UpdateBounds() {
    const Matrix4x4 toWorld = m_main.simulationSpace == ParticleSystemSimulationSpace::Local && transform()
                                  ? transform()->localToWorldMatrix()
                                  : Matrix4x4::identity();
    if (m_positions.empty()) {
        m_bounds = Bounds(transform() ? transform()->position() : Vector3(), {});
        return;
    }
    Vector3 lo = m_positions[0], hi = m_positions[0];
    float maxSize = 0;
    for (size_t i = 0; i < m_positions.size(); ++i) {
        const Vector3& p = m_positions[i];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        maxSize = std::max(maxSize, m_sizes[i]);
    }
    // The renderer's quad corners lie about 0.707 sizes from the centre. In an unscaled system the
    // pad covers that whichever way the camera faces: size 2 reaches 1.414 and gets 1.5.
    const Vector3 pad = Vector3::one() * (maxSize * 0.75f);
    Bounds b;
    b.SetMinMax(lo - pad, hi + pad);
    m_bounds = b.Transformed(toWorld);
}

void ParticleSystem::CheckStopped() {
    if (m_playing || m_stopReported || particleCount() > 0) return;
    // Set before the action runs, so a handler that calls Stop on this stopped system does not
    // trigger it again. Particles emitted by hand after the report do not cause a second one; that
    // takes a new Play.
    m_stopReported = true;
    GameObject* go = gameObject();
    if (!go) return;
    switch (m_main.stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: go->SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Object::Destroy(go); break;
        case ParticleSystemStopAction::Callback:
            for (IParticleSystemStoppedHandler* h : go->GetComponents<IParticleSystemStoppedHandler>())
                h->OnParticleSystemStopped();
            break;
    }
}

void ParticleSystem::EnableCustomData(ParticleSystemCustomData stream, bool enabled) {
    const auto k = static_cast<size_t>(stream);
    if (k > 1) return;
    m_customEnabled[k] = enabled;
    // Starts from zeros even if the stream was already on, so earlier values are lost.
    m_custom[k].assign(enabled ? m_positions.size() : 0, Vector4());
}

bool ParticleSystem::customDataEnabled(ParticleSystemCustomData stream) const {
    const auto k = static_cast<size_t>(stream);
    return k <= 1 && m_customEnabled[k];
}

std::vector<Vector4> ParticleSystem::GetCustomParticleData(ParticleSystemCustomData stream) const {
    return customDataEnabled(stream) ? m_custom[static_cast<size_t>(stream)] : std::vector<Vector4>(m_positions.size());
}

void ParticleSystem::SetCustomParticleData(const std::vector<Vector4>& data, ParticleSystemCustomData stream) {
    const auto k = static_cast<size_t>(stream);
    if (k > 1) return;
    // Enabling a stream that is already on would zero the values past the end of a shorter `data`.
    if (!m_customEnabled[k]) EnableCustomData(stream);
    for (size_t i = 0; i < m_custom[k].size() && i < data.size(); ++i) m_custom[k][i] = data[i];
}

// Returns the start size, not the current one, so writing the set back does not apply size over
// lifetime twice. Custom data is not included.
std::vector<Particle> ParticleSystem::GetParticles() const {
    std::vector<Particle> out(m_positions.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = {m_positions[i], m_velocities[i], m_startLifetimes[i], m_remaining[i],
                  m_startSizes[i], m_colors[i],    m_seeds[i]};
    return out;
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    // This empties the custom streams as well, and the new particles get zeros there, so custom
    // data has to be set after this call. Age percentages and scaled sizes catch up on the next
    // Step.
    Clear(false);
    for (const Particle& p : particles) {
        if (particleCount() >= m_main.maxParticles) break;
        m_positions.push_back(p.position);
        m_velocities.push_back(p.velocity);
        m_startLifetimes.push_back(p.startLifetime);
        m_remaining.push_back(p.remainingLifetime);
        m_inverseLifetimes.push_back(std::isinf(p.startLifetime) || p.startLifetime <= 0 ? 0.0f : 1.0f / p.startLifetime);
        m_alivePercent.push_back(0.0f);
        m_startSizes.push_back(p.startSize);
        m_sizes.push_back(p.startSize);
        m_colors.push_back(p.startColor);
        m_seeds.push_back(p.randomSeed);
        for (int k = 0; k < 2; ++k)
            if (m_customEnabled[k]) m_custom[k].push_back({});
    }
    UpdateBounds();
}

}  // namespace Engine
