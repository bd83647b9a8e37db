/*
 * Fills the camera's view with a world-fixed grid of jittered particles. Update finds the grid
 * cells that the view touches, stores their origins in the job and emits particles anew only when
 * the needed number changes. The scheduling callback then hands a copy of that job to the particle
 * system, which computes each position from the particle's index alone. Update therefore has to
 * run before a job can be scheduled.
 */
#include "gameplay/entities/DustMoteParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Random.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Matrix4x4.h"

namespace Vitrel::Gameplay {

DustMoteParticleSystem::DustMoteParticleSystem() { DrawRandomOffsets(); }

// The job is not copied because it points into the other object's arrays; new offsets are drawn
// and the job is pointed at this object's own.
DustMoteParticleSystem::DustMoteParticleSystem(const DustMoteParticleSystem& other)
    : Engine::Cloneable<DustMoteParticleSystem>(other),
      m_particleSystem(other.m_particleSystem),
      m_camera(other.m_camera),
      m_cellBound(other.m_cellBound),
      m_particleGrid(other.m_particleGrid),
      m_farDistance(other.m_farDistance) {
    DrawRandomOffsets();
}

void DustMoteParticleSystem::DrawRandomOffsets() {
    for (auto& offset : m_randomOffsets) {
        const auto p = Base::Random::insideUnitSphere();
        offset = Engine::Vector3(p.x, p.y, p.z);
    }
    m_job.RandomOffsets = m_randomOffsets.data();
}

void DustMoteParticleSystem::Update() {
    if (!m_camera || !m_particleSystem || !IsUsable()) return;
    m_job.Grid = m_particleGrid;
    m_job.GridSqr = m_particleGrid * m_particleGrid;
    m_job.GridSpacing = m_cellBound / static_cast<float>(m_particleGrid);

    // The far slice's depth in normalised device coordinates.
    const Engine::Matrix4x4 p = m_camera->projectionMatrix();
    const Engine::Matrix4x4 v = m_camera->worldToCameraMatrix();
    const float far = m_farDistance;
    // Projects the view-space point z = -far, as the camera looks down negative z, and divides by
    // w. With a near plane of 1 and a far plane of 100, a distance of 100 gives 1 and a distance
    // of 1 gives -1.
    const float d = (p(2, 3) - p(2, 2) * far) / (p(3, 3) - p(3, 2) * far);
    const Engine::Matrix4x4 toWorld = (p * v).inverse();
    Engine::Vector3 lo(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::infinity());
    Engine::Vector3 hi = lo * -1.0f;
    // Takes the eight corners of the view volume, from the near plane at -1 to the far slice, back
    // to world space and grows a box around them.
    for (float z : {d, -1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float x : {-1.0f, 1.0f}) {
                const Engine::Vector3 w = toWorld.MultiplyPoint(Engine::Vector3(x, y, z));
                lo = Engine::Vector3(std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z));
                hi = Engine::Vector3(std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z));
            }
    // floor keeps negative coordinates in the right cell, where a plain cast would round towards
    // zero. With a bound of 10, x from -3 to 12 covers cells -1 to 1, which is three cells.
    const auto cell = [this](float value) { return static_cast<int>(std::floor(value / m_cellBound)); };
    const int x0 = cell(lo.x), x1 = cell(hi.x), y0 = cell(lo.y), y1 = cell(hi.y), z0 = cell(lo.z), z1 = cell(hi.z);
    const int cells = (x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1);
    if (static_cast<int>(m_cellMinPositions.size()) < cells) m_cellMinPositions.resize(static_cast<size_t>(cells));
    const float h = m_job.GridSpacing / 2.0f;
    size_t at = 0;
    for (int i = x0; i <= x1; ++i)
        for (int j = y0; j <= y1; ++j)
            for (int k = z0; k <= z1; ++k)
                m_cellMinPositions[at++] = Engine::Vector3(h + m_cellBound * static_cast<float>(i),
                                                           h + m_cellBound * static_cast<float>(j),
                                                           h + m_cellBound * static_cast<float>(k));
    // Set after the resize, which may have moved the array. The array only grows, so entries past
    // the current cell count can be left over from earlier frames.
    m_job.CellMinPositions = m_cellMinPositions.data();
    m_job.ParticlesPerCell = m_job.GridSqr * m_particleGrid;
    m_cellCount = cells;

    const int total = m_job.ParticlesPerCell * cells;
    // The job fields above are already up to date here, so a moving camera with an unchanged count
    // just shifts the existing particles.
    if (m_particleSystem->particleCount() == total) return;
    auto& main = m_particleSystem->main();
    main.maxParticles = std::max(main.maxParticles, total);
    // Particles that never expire keep the count equal to total, so the check above can skip
    // emitting.
    main.startLifetime = std::numeric_limits<float>::infinity();
    m_particleSystem->Clear();
    m_particleSystem->Emit(total);
}

void DustMoteParticleSystem::OnParticleUpdateJobScheduled() {
    if (!m_camera || !IsUsable() || m_job.ParticlesPerCell <= 0) return;
    ScheduleJob(m_job.ParticlesPerCell);
}

void DustMoteParticleSystem::ScheduleJob(int batchSize) {
    if (!m_particleSystem || m_job.ParticlesPerCell <= 0 || !m_job.CellMinPositions) return;
    // The copy still points to this object's offset and cell arrays, so both must stay in place
    // until the job has run.
    const UpdateParticlesJob job = m_job;
    m_particleSystem->ScheduleUpdateJob(job, batchSize);
}

void DustMoteParticleSystem::UpdateParticlesJob::operator()(const Engine::ParticleSystemJobData& data, int start,
                                                            int count) const {
    const float h = GridSpacing / 2.0f;
    for (int index = start; index < start + count; ++index) {
        // Batches need not follow cells: each particle finds its own.
        const int cellIndex = index / ParticlesPerCell;
        // With a grid of 4 there are 64 particles per cell, so index 91 is particle 27 of cell 1,
        // at grid steps 1, 2 and 3 in x, y and z.
        const int p = index % ParticlesPerCell;
        const Engine::Vector3 m = CellMinPositions[cellIndex];
        // Chosen by the place within the cell, not by the overall index, so a mote keeps its world
        // position when the cells are renumbered. The jitter is at most half a spacing, which
        // keeps it in its own grid box.
        const Engine::Vector3 r = RandomOffsets[p % kRandomOffsets];
        data.positions[static_cast<size_t>(index)] =
            Engine::Vector3(m.x + GridSpacing * static_cast<float>(p / GridSqr) + h * r.x,
                            m.y + GridSpacing * static_cast<float>((p / Grid) % Grid) + h * r.y,
                            m.z + GridSpacing * static_cast<float>(p % Grid) + h * r.z);
    }
}

}  // namespace Vitrel::Gameplay
