#pragma once
// Worker threads that read and parse resource files for asynchronous loads.
// Jobs may finish in any order; the resource layer completes them in
// request order on the main thread.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/ResourceFile.h"

namespace Engine {

class AsyncReader {
public:
    struct Job {
        std::filesystem::path root;
        std::string path;
        bool text = false;
        std::vector<std::string> loaderExtensions;  // as registered when requested
        ResourceFile result;
        bool ready = false;  // guarded by the reader's mutex
    };

    static AsyncReader& Instance();
    ~AsyncReader();

    void Submit(std::shared_ptr<Job> job);
    bool IsReady(const Job& job);
    // Blocks until the job has been read.
    void WaitFor(const Job& job);

private:
    AsyncReader() = default;
    void Work();

    static constexpr int kThreads = 2;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::vector<std::thread> m_threads;
    bool m_stop = false;
};

}  // namespace Engine
