#pragma once
// Decoding clips off the main thread. A request decodes its files on a
// worker and completes on the main thread (through the main-thread
// dispatcher the frame pumps), raising `completed` once. Files that cannot
// be decoded are logged as errors and left out; the rest still load.
//
//   auto request = Engine::AudioClipRequest::Start({dir / "Hit.wav", dir / "Theme.ogg"});
//   request->completed += [](Engine::AudioClipRequest& r) { use(r.clips()); };
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioClipRequest : public std::enable_shared_from_this<AudioClipRequest> {
public:
    static std::shared_ptr<AudioClipRequest> Start(std::vector<std::filesystem::path> files);
    ~AudioClipRequest();

    bool isDone() const { return m_done; }
    // The decoded clips, in the order of the files (failed ones left out).
    const std::vector<std::shared_ptr<AudioClip>>& clips() const { return m_clips; }
    Base::Event<AudioClipRequest&> completed;

    // Blocks until the worker has finished and completes the request now
    // (shutdown, tests). Safe to call when already done.
    void Wait();

private:
    AudioClipRequest() = default;
    void Complete();

    struct Result {
        std::vector<std::shared_ptr<AudioClip>> clips;
        std::vector<std::string> errors;
    };
    std::future<Result> m_worker;
    std::vector<std::shared_ptr<AudioClip>> m_clips;
    bool m_done = false;
};

}  // namespace Engine
