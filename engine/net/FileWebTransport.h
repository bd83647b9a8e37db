#pragma once
// Answers GET requests for local files as a web server would, so a file
// beside the program is read through the same request calls as a remote
// one: 200 with the file's bytes, 404 when there is no such file, a
// connection error when it cannot be read, 405 for any other verb. The URL
// is a "file://" URL or a plain path; nothing else is served.
//
//   auto request = std::make_shared<Engine::WebRequest>(path, "GET");
//   auto sent = co_await Engine::SendAsync(request, Engine::FileWebTransport::Shared());
//
// Requests finish on the next main-thread pump (or Poll), never inside
// Send, as over the network.
#include <deque>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/net/IWebTransport.h"

namespace Engine {

class FileWebTransport final : public IWebTransport {
public:
    FileWebTransport() = default;
    ~FileWebTransport() override;
    FileWebTransport(const FileWebTransport&) = delete;
    FileWebTransport& operator=(const FileWebTransport&) = delete;

    // One for the process, for callers that have no transport of their own.
    static FileWebTransport& Shared();
    // The file a URL names: the path of a "file://" URL, a plain path as it
    // stands; empty for a URL of another scheme.
    static std::filesystem::path PathOf(std::string_view url);

    void Begin(WebRequest& request) override;
    void Cancel(WebRequest& request) override;
    size_t Poll() override;
    size_t WaitAndPoll(int timeoutMs) override;
    size_t ActiveCount() const override { return m_pending.size(); }

private:
    std::deque<WebRequest*> m_pending;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace Engine
