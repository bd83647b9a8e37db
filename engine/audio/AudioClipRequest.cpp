/*
 * Start launches the worker, which gathers clips and errors in its own Result and then posts
 * Complete. The request's fields are written in Complete, so they need no lock as long as Wait is
 * called on the main thread too.
 */
#include "engine/audio/AudioClipRequest.h"

#include "base/Format.h"
#include "base/MainThreadDispatcher.h"
#include "engine/runtime/Debug.h"

namespace Engine {

std::shared_ptr<AudioClipRequest> AudioClipRequest::Start(std::vector<std::filesystem::path> files) {
    std::shared_ptr<AudioClipRequest> request(new AudioClipRequest());
    // The worker holds a weak reference, so it neither keeps a dropped request alive nor becomes
    // its last owner.
    std::weak_ptr<AudioClipRequest> weak = request;
    request->m_worker = std::async(std::launch::async, [files = std::move(files), weak]() {
        Result result;
        for (const auto& file : files) {
            std::string error;
            if (auto clip = AudioClip::LoadFile(file, error)) result.clips.push_back(std::move(clip));
            else result.errors.push_back(Base::Format("Audio clip {0} could not be loaded: {1}", file.string(), error));
        }
        // Completion runs on the main thread; a request dropped meanwhile is skipped.
        Base::MainThreadDispatcher::Post([weak] {
            if (auto r = weak.lock()) r->Complete();
        });
        return result;
    });
    return request;
}

AudioClipRequest::~AudioClipRequest() {
    if (m_worker.valid()) m_worker.wait();
}

void AudioClipRequest::Wait() { Complete(); }

void AudioClipRequest::Complete() {
    // Wait and the posted call may both arrive; the second finds m_done set and does nothing.
    if (m_done || !m_worker.valid()) return;
    Result result = m_worker.get();
    for (const auto& e : result.errors) Debug::LogError(e);
    m_clips = std::move(result.clips);
    m_done = true;
    // A handler may release the caller's last reference, so this one keeps the request alive until
    // Invoke returns.
    auto keepAlive = shared_from_this();
    completed.Invoke(*this);
}

}  // namespace Engine
