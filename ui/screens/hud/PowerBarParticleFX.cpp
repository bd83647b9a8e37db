/*
 * Captures the start sizes and the root canvas on waking, scales sizes and bulge to that canvas,
 * and afterwards emits bursts on request. A burst's launch direction travels as the particles'
 * initial velocity, which the update job picks up on each particle's first update. The job's bulge
 * range is set on waking, while its target is refreshed at each scheduling.
 */
#include "ui/screens/hud/PowerBarParticleFX.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel::UI {

using Engine::ParticleSystemCustomData;

// A copy finds its canvas and sizes again when it wakes.
PowerBarParticleFX::PowerBarParticleFX(const PowerBarParticleFX& other)
    : Engine::Cloneable<PowerBarParticleFX>(other),
      m_particleSystem(other.m_particleSystem),
      m_minParabolaHeight(other.m_minParabolaHeight),
      m_maxParabolaHeight(other.m_maxParabolaHeight),
      m_target(other.m_target) {}

void PowerBarParticleFX::Awake() {
    Engine::ParticleSystem* system = m_particleSystem.get();
    if (!system) {
        Engine::Debug::LogError("PowerBarParticleFX has no particle system: no fragments will fly", this);
        return;
    }
    // Particles come only from SpawnParticles.
    system->emission().enabled = false;
    // The sizes are captured before UpdateParticleScaling overwrites them; in the other order an
    // already scaled size would be taken for the authored one.
    m_particleSizeHandlers.clear();
    for (Engine::ParticleSystem* each : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        m_particleSizeHandlers.push_back(ParticleSizeHandler::Of(each));
    // The job does nothing while either stream is empty, so both are requested here, before
    // SpawnParticles can emit.
    system->EnableCustomData(ParticleSystemCustomData::Custom1);
    system->EnableCustomData(ParticleSystemCustomData::Custom2);
    const Engine::Canvas* canvas = gameObject()->GetComponentInParent<Engine::Canvas>(true);
    m_canvasTransform = canvas ? canvas->rootCanvas()->rectTransform() : nullptr;
    UpdateParticleScaling();
}

void PowerBarParticleFX::UpdateParticleScaling() {
    const Engine::RectTransform* canvas = m_canvasTransform.get();
    // On a first wake without a canvas the job keeps its zero heights, so the control point is the
    // emission point, lifted to the target's height if it lies lower.
    if (!canvas) {
        Engine::Debug::LogError("PowerBarParticleFX is not inside a canvas: sizes stay as authored", this);
        return;
    }
    const float scale = canvas->localScale().x;
    // A canvas 142.4867 high at scale 0.5 has a ratio of 2: the default bulge range 20 to 50 is
    // multiplied by 0.5 * 2 and stays 20 to 50, the lifetime line becomes 1.4 to 1.0, and the
    // start sizes are multiplied by 0.5 alone.
    const float heightRatio = canvas->rect().height / IDEAL_DPI_CANVAS_HEIGHT;
    if (Engine::ParticleSystem* system = m_particleSystem.get()) {
        Engine::ParticleSizeOverLifetimeModule& size = system->sizeOverLifetime();
        size.enabled = true;
        size.size = Engine::ParticleMinMaxCurve::Line(0.7f * heightRatio, 1.0f);
    }
    for (const ParticleSizeHandler& handler : m_particleSizeHandlers) handler.ApplyScale(scale);
    m_job.MinParabolaHeight = m_minParabolaHeight * scale * heightRatio;
    m_job.MaxParabolaHeight = m_maxParabolaHeight * scale * heightRatio;
}

// Once found, the rectangle is cached, so moving the object to another parent does not change the
// answer. A failed cast leaves null and is tried again on the next call.
Engine::RectTransform* PowerBarParticleFX::ParentRectTransform() {
    if (!m_parentRectTransform)
        if (Engine::Transform* parent = transform()->parent())
            m_parentRectTransform = dynamic_cast<Engine::RectTransform*>(parent);
    return m_parentRectTransform.get();
}

void PowerBarParticleFX::SpawnParticles(int count, Engine::Vector3 position, Engine::Vector2 back) {
    Engine::ParticleSystem* system = m_particleSystem.get();
    if (!system || count <= 0) return;
    Engine::ParticleEmitParams params;
    params.position = position;
    params.applyShapeToPosition = true;
    // The job multiplies this vector by the bulge height without normalising it, so its length
    // counts too: a `back` of length 2 doubles the bulge.
    params.velocity = Engine::Vector3(back.x, back.y, 0);
    system->Emit(params, count);
}

void PowerBarParticleFX::OnParticleUpdateJobScheduled() {
    Engine::ParticleSystem* system = m_particleSystem.get();
    const Engine::Transform* target = m_target.get();
    if (!system || !target) return;
    // Read anew each time, so that particles already in flight bend towards a moving target.
    m_job.Target = target->position();
    system->ScheduleUpdateJob(m_job, kBatchSize);
}

void PowerBarParticleFX::RegisterContentType() {
    Engine::ContentType<PowerBarParticleFX>("Vitrel.UI.PowerBarParticleFX")
        .Field("m_particleSystem", &PowerBarParticleFX::m_particleSystem)
        .Field("m_minParabolaHeight", &PowerBarParticleFX::m_minParabolaHeight)
        .Field("m_maxParabolaHeight", &PowerBarParticleFX::m_maxParabolaHeight)
        .Field("m_target", &PowerBarParticleFX::m_target);
}

}  // namespace Vitrel::UI
