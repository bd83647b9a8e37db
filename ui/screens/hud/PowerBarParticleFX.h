#pragma once
// The particles that carry collected fragments from a player's bat to the
// tip of that player's power bar. The bar emits them at the bat's point on
// the canvas with a launch direction; from then on the update job
// (UpdateParticlesJob.h) computes where each one is, along a curve that
// ends on the target at the end of the particle's life.
//
// Sits on the object of its main particle system, inside the HUD canvas;
// the system should simulate in world space (the canvas's space on the
// screen). Sizes and the curve's bulge are authored for a root canvas
// IDEAL_DPI_CANVAS_HEIGHT high at scale 1 and are scaled once, when the
// effect wakes, to the canvas it sits in.
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"
#include "ui/screens/hud/ParticleSizeHandler.h"
#include "ui/screens/hud/UpdateParticlesJob.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Vitrel::UI {

class PowerBarParticleFX final : public Engine::Cloneable<PowerBarParticleFX>,
                                 public Engine::IParticleUpdateJobScheduler {
public:
    static constexpr float IDEAL_DPI_CANVAS_HEIGHT = 71.24335f;
    // Particles per job batch. A flight of a few hundred runs as one batch:
    // spread over the worker pool, 200 particles took 17 us against 1 us in
    // one batch (bench_ui_hud_frame, BM_FragmentJob200).
    static constexpr int kBatchSize = 256;

    PowerBarParticleFX() = default;
    PowerBarParticleFX(const PowerBarParticleFX& other);

    void Awake() override;
    void OnParticleUpdateJobScheduled() override;

    // Emits `count` particles around `position` (world space) flying off
    // along `back` first.
    void SpawnParticles(int count, Engine::Vector3 position, Engine::Vector2 back);
    // The parent's rectangle, found once; null when the parent is a plain transform.
    Engine::RectTransform* ParentRectTransform();

    const UpdateParticlesJob& Job() const { return m_job; }
    const std::vector<ParticleSizeHandler>& ParticleSizeHandlers() const { return m_particleSizeHandlers; }

    static void RegisterContentType();

    Engine::Ref<Engine::ParticleSystem> m_particleSystem;
    float m_minParabolaHeight = 20.0f;
    float m_maxParabolaHeight = 50.0f;
    Engine::Ref<Engine::Transform> m_target;

private:
    void UpdateParticleScaling();

    UpdateParticlesJob m_job;
    Engine::Ref<Engine::RectTransform> m_parentRectTransform;
    Engine::Ref<Engine::RectTransform> m_canvasTransform;
    std::vector<ParticleSizeHandler> m_particleSizeHandlers;
};

}  // namespace Vitrel::UI
