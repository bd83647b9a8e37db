#pragma once
// A local bundle read into memory by a worker thread, then opened from
// there. All such reads share one buffer of the manager's largest in-memory
// bundle size, allocated on the first read and kept for the run; the gate
// lets one in-memory download run only when no other download of any kind
// runs, so the buffer is never read into twice at once.
//
// The worker touches only its ThreadedFileLoadParam, its file and the
// shared buffer. It closes the file, sets Completed and signals its event
// on every path; a file longer than the buffer, one that cannot be read and
// a read stopped through Kill end with the parameter's Error set.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bundles/AssetBundleDownloadOperation.h"
#include "core/StopwatchLog.h"

namespace Corvane::AssetBundleManager {

class AssetBundleDownloadOperationLocaMemory final : public AssetBundleDownloadOperation {
public:
    static constexpr int64_t READ_CHUNK_SIZE = 1048576;

    struct ThreadedFileLoadParam {
        ThreadedFileLoadParam(std::string fileName, int64_t bufferSize)
            : FileName(std::move(fileName)), BufferSize(bufferSize) {}

        const std::string FileName;
        // The shared buffer's size, used when the worker creates it.
        const int64_t BufferSize;
        std::atomic<float> Progress{0.0f};
        std::atomic<bool> Completed{false};
        std::atomic<bool> Kill{false};
        const std::shared_ptr<ManualResetEvent> KillSwitchWaitHandle = std::make_shared<ManualResetEvent>();
        // Written by the worker before Completed, read after it: the buffer
        // holding the file, how many of its bytes are the file, and why the
        // read failed (empty when it did not).
        std::shared_ptr<std::vector<uint8_t>> Data;
        int64_t Length = 0;
        std::string Error;
    };

    AssetBundleDownloadOperationLocaMemory(std::string assetBundleName, std::string url, uint32_t crc);

    Base::Task<void> BeginAsync() override;
    std::shared_ptr<Engine::AssetBundle> AssetBundle() const override;
    std::shared_ptr<ManualResetEvent> TerminateThread() override;
    // The share of the file read so far, as of the last frame.
    float FileReadingProgress() const { return m_fileReadingProgress; }

    // The worker's body (run on a worker thread; tests call it directly).
    static void LoadFileInThread(const std::shared_ptr<ThreadedFileLoadParam>& state);
    // Called by the worker after each chunk with the offset reached (tests).
    static std::function<void(ThreadedFileLoadParam&, int64_t offset)> s_chunkReadHook;

    // The shared buffer (null before the first read), and its release when
    // no read runs (tests, a restart of the run).
    static std::shared_ptr<std::vector<uint8_t>> SharedDataBuffer();
    static void ReleaseSharedDataBuffer();

private:
    std::shared_ptr<Engine::AssetBundleCreateRequest> m_request;
    float m_fileReadingProgress = 0.0f;
    std::string m_assetBundleName;
    uint32_t m_crc = 0;
    std::shared_ptr<ThreadedFileLoadParam> m_threadedFileLoadParam;
};

}  // namespace Corvane::AssetBundleManager
