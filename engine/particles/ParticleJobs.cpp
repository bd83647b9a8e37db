/*
 * Cuts a particle range into batches and runs them on a shared pool, with the calling thread
 * working alongside the workers. Run publishes a job under m_mutex and raises the generation to
 * wake workers; everyone then draws batch indices from one atomic counter. Run returns once the
 * batches are done and no thread is still inside Take, so the job may live on the caller's stack.
 */
#include "engine/particles/ParticleJobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// Workers wait for a job, take batches by index until none is left, and the
// caller takes batches too.
class JobPool {
public:
    JobPool() {
        // The caller is one of the threads: 8 cores give 3 workers, while 1 core, or an unknown
        // count reported as 0, gives none and Run works inline.
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
        for (unsigned i = 0; i < n; ++i) m_threads.emplace_back([this] { Work(); });
    }
    ~JobPool() {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        for (auto& t : m_threads) t.join();
    }

    void Run(int batches, const std::function<void(int)>& batch) {
        // Held for the whole job, so a batch must not start another particle job.
        std::lock_guard runLock(m_runMutex);  // one job at a time
        if (m_threads.empty() || batches <= 1) {
            for (int i = 0; i < batches; ++i) batch(i);
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            m_batch = &batch;
            m_total = batches;
            m_next.store(0);
            m_done = 0;
            ++m_generation;
        }
        m_wake.notify_all();
        {
            std::lock_guard lock(m_mutex);
            // Take lowers m_active on its way out, so the caller counts itself in first.
            ++m_active;
        }
        Take();
        // Returns only once every batch ran and no worker still looks at this job.
        std::unique_lock lock(m_mutex);
        // Waiting for m_active too keeps a late worker from drawing an index after the next job
        // has reset the counter.
        m_finished.wait(lock, [&] { return m_done == m_total && m_active == 0; });
        m_batch = nullptr;
    }

private:
    // Called with m_active counted for the caller; takes batches until none is left.
    void Take() {
        for (;;) {
            // Each thread leaves on an index past the end, so the counter may exceed m_total.
            int i = m_next.fetch_add(1);
            if (i >= m_total) break;
            (*m_batch)(i);
            std::lock_guard lock(m_mutex);
            ++m_done;
        }
        std::lock_guard lock(m_mutex);
        --m_active;
        m_finished.notify_all();
    }
    void Work() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                // A worker that slept through a whole job finds m_batch null and keeps waiting.
                m_wake.wait(lock, [&] { return m_quit || (m_generation != seen && m_batch); });
                if (m_quit) return;
                seen = m_generation;
                ++m_active;
            }
            Take();
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_runMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_finished;
    const std::function<void(int)>* m_batch = nullptr;
    int m_total = 0;
    std::atomic<int> m_next{0};
    int m_done = 0;
    int m_active = 0;
    uint64_t m_generation = 0;
    bool m_quit = false;
};

JobPool& Pool() {
    static JobPool s_pool;
    return s_pool;
}

}  // namespace

void RunParticleJob(const ParticleSystemJobData& data, int batchSize,
                    const std::function<void(const ParticleSystemJobData&, int, int)>& job) {
    if (data.count <= 0 || !job) return;
    batchSize = std::max(batchSize, 1);
    // Rounds up: 10 particles in batches of 4 make 3 batches, starting at 0, 4 and 8 with 4, 4 and
    // 2 particles.
    const int batches = (data.count + batchSize - 1) / batchSize;
    std::function<void(int)> batch = [&](int b) {
        const int start = b * batchSize;
        job(data, start, std::min(batchSize, data.count - start));
    };
    Pool().Run(batches, batch);
}

}  // namespace Engine
