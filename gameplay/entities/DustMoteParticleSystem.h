#pragma once
// A field of dust motes that fills whatever the camera sees, out to a far
// distance, with a regular jittered grid: the space is cut into cubic cells
// of grid^3 motes each, the cells the view covers are listed every frame, and
// a particle job places each cell's motes (one batch per cell), so the motes
// stay fixed in world space while the camera moves. The system re-emits only
// when the number of covered cells changes.
#include <array>
#include <vector>

#include "engine/particles/ParticleJobs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Engine {
class Camera;
}

namespace Vitrel::Gameplay {

class DustMoteParticleSystem final : public Engine::Cloneable<DustMoteParticleSystem>,
                                     public Engine::IParticleUpdateJobScheduler {
public:
    static constexpr int kRandomOffsets = 128;

    struct UpdateParticlesJob {
        float GridSpacing = 1.0f;
        int Grid = 0;
        int GridSqr = 0;
        int ParticlesPerCell = 0;
        const Engine::Vector3* CellMinPositions = nullptr;
        const Engine::Vector3* RandomOffsets = nullptr;

        void operator()(const Engine::ParticleSystemJobData& data, int start, int count) const;
    };

    // Authored.
    Engine::Ref<Engine::ParticleSystem> m_particleSystem;
    Engine::Ref<Engine::Camera> m_camera;
    float m_cellBound = 20.0f;
    int m_particleGrid = 20;
    float m_farDistance = 10.0f;

    DustMoteParticleSystem();
    DustMoteParticleSystem(const DustMoteParticleSystem& other);

    void Update() override;
    void OnParticleUpdateJobScheduled() override;

    int CellCount() const { return m_cellCount; }
    const UpdateParticlesJob& Job() const { return m_job; }
    // Runs the job over the particles with a batch size of choice (a cell per
    // batch is what the engine hook uses).
    void ScheduleJob(int batchSize);

private:
    // A grid below 1 or a cell of no size would divide by zero.
    bool IsUsable() const { return m_particleGrid >= 1 && m_cellBound > 0.0f; }
    void DrawRandomOffsets();

    std::vector<Engine::Vector3> m_cellMinPositions;
    std::array<Engine::Vector3, kRandomOffsets> m_randomOffsets{};
    UpdateParticlesJob m_job;
    int m_cellCount = 0;
};

}  // namespace Vitrel::Gameplay
