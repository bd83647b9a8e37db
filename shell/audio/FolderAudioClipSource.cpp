#include "shell/audio/FolderAudioClipSource.h"

#include <algorithm>

#include "base/MainThreadDispatcher.h"
#include "engine/audio/AudioClipRequest.h"
#include "engine/content/ContentPaths.h"

namespace Vitrel::Audio {

std::filesystem::path FolderAudioClipSource::DefaultRoot() {
    return Engine::ContentPaths::Root() / "Bundles";
}

void FolderAudioClipSource::LoadClips(const std::string& bundleName, Done done) {
    std::filesystem::path folder = m_root / bundleName;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    bool found = !bundleName.empty() && bundleName.find("..") == std::string::npos &&
                 std::filesystem::is_directory(folder, ec);
    if (found) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::string ext = entry.path().extension().string();
            if (entry.is_regular_file(ec) && (ext == ".wav" || ext == ".ogg")) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
    }
    if (!found) {
        // Answered later all the same, like a bundle that fails to load.
        Base::MainThreadDispatcher::Post([done = std::move(done)] { done(false, {}); });
        return;
    }
    auto request = Engine::AudioClipRequest::Start(std::move(files));
    // The request keeps itself alive through its own handler until it
    // completes; clearing the handler then breaks that cycle.
    request->completed += [request, done = std::move(done)](Engine::AudioClipRequest& r) {
        Done answer = done;
        r.completed.Clear();
        answer(true, r.clips());
    };
}

}  // namespace Vitrel::Audio
