/*
 * Splits one bundle load between the main thread and a detached worker that communicate through a
 * reference-counted parameter object. BeginAsync waits for the gate, registers with the loader,
 * starts the worker and then polls Completed once per frame while copying the progress. The worker
 * runs LoadFileInThread, which calls ReadFile and turns its text or an exception into the
 * parameter's Error. After Completed is seen, the main thread takes over the bytes and gives them
 * to the engine.
 */
#include "bundles/AssetBundleDownloadOperationLocaMemory.h"

#include <cstdio>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "bundles/AssetBundleLoader.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/AwaitRequest.h"
#include "bundles/LogID.h"
#include "core/StringUtils.h"

namespace Corvane::AssetBundleManager {

namespace {

// Function-local statics are initialised exactly once, even when several threads make the first
// call together.
std::mutex& BufferMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}
std::shared_ptr<std::vector<uint8_t>>& BufferSlot() {
    static std::shared_ptr<std::vector<uint8_t>> s_sharedDataBuffer;
    return s_sharedDataBuffer;
}

// Created at the first read with the size the manager gives; never resized.
std::shared_ptr<std::vector<uint8_t>> AcquireBuffer(int64_t size) {
    std::lock_guard<std::mutex> lock(BufferMutex());
    // Test and creation happen under one lock, so two callers cannot each make a buffer. A
    // negative size counts as 0, because the cast to size_t would turn -1 into an enormous
    // request.
    if (!BufferSlot()) BufferSlot() = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(std::max<int64_t>(size, 0)));
    return BufferSlot();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the file into the shared buffer; the error text, or empty.
std::string ReadFile(AssetBundleDownloadOperationLocaMemory::ThreadedFileLoadParam& state) {
    using Operation = AssetBundleDownloadOperationLocaMemory;
    // The deleter closes the file on every return, which is before LoadFileInThread signals, so
    // whoever waits on the event finds the file closed.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(state.FileName.c_str(), "rb"));
    if (!file) return Core::StringUtils::Format("the file {0} cannot be opened", state.FileName);
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return "the file's length cannot be read";
    const long end = std::ftell(file.get());
    if (end < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return "the file's length cannot be read";
    const int64_t length = end;
    if (length > std::numeric_limits<int32_t>::max())
        return Core::StringUtils::Format("the file is {0} bytes, more than a bundle read into memory may be", length);

    std::shared_ptr<std::vector<uint8_t>> buffer = AcquireBuffer(state.BufferSize);
    // The parameter holds its own reference, so the bytes outlive a ReleaseSharedDataBuffer call,
    // which only empties the slot.
    state.Data = buffer;
    // A file longer than the buffer is a bundle error, never an overflow.
    if (length > static_cast<int64_t>(buffer->size()))
        return Core::StringUtils::Format("the file is {0} bytes, larger than the in-memory buffer of {1} bytes",
                                         length, buffer->size());
    int64_t offset = 0;
    // A file of 2500000 bytes is read as 1048576, 1048576 and 402848 bytes, with progress near
    // 0.42, 0.84 and then 1. An empty file skips the loop and succeeds with a length of 0 and
    // progress still 0.
    while (offset < length) {
        // Tested before each chunk, so a stop request waits for at most the chunk being read.
        if (state.Kill.load()) return "the read was stopped";
        const int64_t chunk = std::min(length - offset, Operation::READ_CHUNK_SIZE);
        const size_t read = std::fread(buffer->data() + offset, 1, static_cast<size_t>(chunk), file.get());
        offset += static_cast<int64_t>(read);
        state.Progress.store(static_cast<float>(static_cast<double>(offset) / static_cast<double>(length)));
        if (Operation::s_chunkReadHook) Operation::s_chunkReadHook(state, offset);
        if (static_cast<int64_t>(read) < chunk) return "the file ended before its length was read";
    }
    // Set only after a full read; every error return leaves it at 0.
    state.Length = length;
    return {};
}

}  // namespace

std::function<void(AssetBundleDownloadOperationLocaMemory::ThreadedFileLoadParam&, int64_t)>
    AssetBundleDownloadOperationLocaMemory::s_chunkReadHook;

AssetBundleDownloadOperationLocaMemory::AssetBundleDownloadOperationLocaMemory(std::string assetBundleName,
                                                                               std::string url, uint32_t crc)
    : m_assetBundleName(std::move(assetBundleName)), m_crc(crc) {
    URL = std::move(url);
}

std::shared_ptr<std::vector<uint8_t>> AssetBundleDownloadOperationLocaMemory::SharedDataBuffer() {
    std::lock_guard<std::mutex> lock(BufferMutex());
    return BufferSlot();
}

void AssetBundleDownloadOperationLocaMemory::ReleaseSharedDataBuffer() {
    std::lock_guard<std::mutex> lock(BufferMutex());
    BufferSlot().reset();
}

void AssetBundleDownloadOperationLocaMemory::LoadFileInThread(const std::shared_ptr<ThreadedFileLoadParam>& state) {
    // An exception leaving a thread's function would end the whole process, so a failed buffer
    // allocation or a throwing hook becomes error text instead.
    try {
        state->Error = ReadFile(*state);
    } catch (const std::exception& e) {
        state->Error = e.what();
    } catch (...) {
        state->Error = "the file could not be read";
    }
    // This atomic store publishes Error, Data and Length to the polling thread, so they must be
    // written before it. The event comes last, so a released waiter also sees Completed as true.
    state->Completed.store(true);
    state->KillSwitchWaitHandle->Set();
}

std::shared_ptr<Engine::AssetBundle> AssetBundleDownloadOperationLocaMemory::AssetBundle() const {
    return m_request && m_request->isDone() ? m_request->assetBundle() : nullptr;
}

std::shared_ptr<ManualResetEvent> AssetBundleDownloadOperationLocaMemory::TerminateThread() {
    // Null before the worker's parameter exists and again after the load has ended, when there is
    // nothing to wait for.
    if (!m_threadedFileLoadParam) return nullptr;
    m_threadedFileLoadParam->Kill.store(true);
    return m_threadedFileLoadParam->KillSwitchWaitHandle;
}

Base::Task<void> AssetBundleDownloadOperationLocaMemory::BeginAsync() {
    // Keeps the operation alive across the suspensions below, even if its other owners let go.
    auto self = std::static_pointer_cast<AssetBundleDownloadOperationLocaMemory>(shared_from_this());
    GateSlot slot(*this);
    // Runs alone: the shared buffer has one reader.
    while (!slot.TryTake(1)) co_await Base::Task<void>::NextFrame();

    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    if (loader) loader->AddThreadedPendingLoadOperation(self);
    Core::StopwatchLog timing(Core::StringUtils::Format("AssetBundle load for '{0}'", m_assetBundleName),
                              LogID::ASSET_MANAGER());
    const auto& manager = AssetBundleManager::Instance();
    auto state = std::make_shared<ThreadedFileLoadParam>(URL, manager ? manager->LargestInMemoryAssetBundle() : 0);
    m_threadedFileLoadParam = state;
    try {
        // The worker captures its own reference to the parameter and not the operation, so the
        // parameter stays valid if the operation goes first.
        std::thread([state] { LoadFileInThread(state); }).detach();
    } catch (const std::exception& e) {
        // No worker exists to finish the parameter, so it is completed here; otherwise the loop
        // below and a waiter on the event would never end.
        state->Error = e.what();
        state->Completed.store(true);
        state->KillSwitchWaitHandle->Set();
    }
    while (!state->Completed.load()) {
        // Copied into a plain member on the main thread, which lets FileReadingProgress read it
        // without touching the worker's state.
        m_fileReadingProgress = state->Progress.load();
        co_await Base::Task<void>::NextFrame();
    }
    m_fileReadingProgress = state->Progress.load();
    // Looked up again because the loader may have gone while this waited; the pointer taken
    // earlier could be stale.
    if (AssetBundleLoader::Exists()) AssetBundleLoader::Instance()->RemoveThreadedPendingLoadOperation(self);

    if (!state->Error.empty()) {
        Error = state->Error;
    } else {
        // Only the file's bytes, not the whole buffer. The engine copies
        // them before this returns, so the buffer is free for the next read.
        try {
            m_request = Engine::AssetBundle::LoadFromMemoryAsync(state->Data->data(),
                                                                 static_cast<size_t>(state->Length), m_crc);
            co_await AwaitRequest(m_request);
            if (!AssetBundle()) Error = OpenFailure(*m_request);
        } catch (const std::exception& e) {
            m_request.reset();
            Error = e.what();
        }
    }
    timing.Dispose();
    state->Data.reset();
    m_threadedFileLoadParam.reset();
    Finish(m_assetBundleName, slot);
}

}  // namespace Corvane::AssetBundleManager
