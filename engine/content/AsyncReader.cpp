/*
 * Reads resource files on worker threads fed from one queue. Submit queues a job, Work reads it,
 * and IsReady or WaitFor tells the caller when result may be used. One mutex guards the queue, the
 * stop flag and each job's ready flag.
 */
#include "engine/content/AsyncReader.h"

namespace Engine {

AsyncReader& AsyncReader::Instance() {
    static AsyncReader s_reader;
    return s_reader;
}

AsyncReader::~AsyncReader() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_work.notify_all();
    for (std::thread& t : m_threads) t.join();
}

void AsyncReader::Submit(std::shared_ptr<Job> job) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
        // Threads start with the first job, so programs that never load
        // asynchronously run none.
        if (m_threads.empty())
            for (int i = 0; i < kThreads; ++i) m_threads.emplace_back([this] { Work(); });
    }
    m_work.notify_one();
}

bool AsyncReader::IsReady(const Job& job) {
    std::lock_guard lock(m_mutex);
    return job.ready;
}

void AsyncReader::WaitFor(const Job& job) {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return job.ready; });
}

void AsyncReader::Work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_work.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            // Stop is tested before the queue, so jobs still queued at shutdown are not read.
            if (m_stop) return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Read without the lock, so a slow disk does not hold up Submit or IsReady.
        ResourceFile result = ResourceFile::Read(job->root, job->path, job->text, job->loaderExtensions);
        {
            std::lock_guard lock(m_mutex);
            job->result = std::move(result);
            job->ready = true;
        }
        // Waiters for different jobs share m_done, so all must wake and test their own job.
        m_done.notify_all();
    }
}

}  // namespace Engine
