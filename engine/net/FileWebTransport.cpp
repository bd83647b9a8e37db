/*
 * Serves local files through the request interface. Begin only queues the request and posts a Poll
 * to the main thread; Poll empties the queue, reading each file in full before finishing its
 * request with an HTTP-like status. The queue holds raw pointers, which Cancel removes when a
 * request is dropped early.
 */
#include "engine/net/FileWebTransport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "base/Format.h"
#include "base/MainThreadDispatcher.h"
#include "engine/net/WebRequest.h"

namespace Engine {

FileWebTransport::~FileWebTransport() {
    // Requests still under way end as aborted without their handlers.
    std::deque<WebRequest*> pending;
    pending.swap(m_pending);
    for (WebRequest* request : pending) request->Detach();
}

FileWebTransport& FileWebTransport::Shared() {
    // Never deleted, so its destructor does not run at exit.
    static FileWebTransport* s_shared = new FileWebTransport();  // lives for the process
    return *s_shared;
}

std::filesystem::path FileWebTransport::PathOf(std::string_view url) {
    constexpr std::string_view kFileScheme = "file://";
    if (url.substr(0, kFileScheme.size()) == kFileScheme) return std::filesystem::path(url.substr(kFileScheme.size()));
    // Any other scheme ("http:", "https:", "ftp:") is not a local file.
    const size_t colon = url.find(':');
    const size_t slash = url.find('/');
    if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) return {};
    return std::filesystem::path(url);
}

void FileWebTransport::Begin(WebRequest& request) {
    m_pending.push_back(&request);
    std::weak_ptr<char> alive = m_alive;
    // The posted call can outlive the transport, so it tests the weak pointer before touching
    // this. With several requests queued, the first call serves them all and the others find
    // nothing.
    Base::MainThreadDispatcher::Post([this, alive] {
        if (!alive.expired()) Poll();
    });
}

void FileWebTransport::Cancel(WebRequest& request) {
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), &request), m_pending.end());
}

size_t FileWebTransport::Poll() {
    size_t finished = 0;
    while (!m_pending.empty()) {
        WebRequest* request = m_pending.front();
        // Removed before Finish, since the handler may destroy the request or send another. One
        // sent from a handler joins the queue and is served in this same loop.
        m_pending.pop_front();
        ++finished;
        if (request->Method() != WebRequest::kHttpVerbGET) {
            request->Finish(WebRequestResult::ProtocolError, 405, "Method not allowed", {}, {});
            continue;
        }
        const std::filesystem::path path = PathOf(request->Url());
        std::error_code ec;
        if (path.empty() || !std::filesystem::exists(path, ec)) {
            request->Finish(WebRequestResult::ProtocolError, 404, Base::Format("{0} does not exist", request->Url()),
                            {}, {});
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes;
        if (in && !std::filesystem::is_directory(path, ec))
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The iterators read the buffer directly and leave the stream's end flag alone, so a file
        // read to its end still passes here. An empty file succeeds with no bytes.
        if (!in || in.bad() || std::filesystem::is_directory(path, ec)) {
            request->Finish(WebRequestResult::ConnectionError, 0, Base::Format("{0} cannot be read", path.string()),
                            {}, {});
            continue;
        }
        request->Finish(WebRequestResult::Success, 200, "", {}, std::move(bytes));
    }
    return finished;
}

size_t FileWebTransport::WaitAndPoll(int /*timeoutMs*/) { return Poll(); }

}  // namespace Engine
