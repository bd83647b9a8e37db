#pragma once
// A scripted transport for unit tests of the layers above the network: it
// records what was sent and answers with scripted replies during Poll(),
// never synchronously, so callers see the same order of events as over
// the real transport.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/IWebTransport.h"
#include "engine/net/WebRequest.h"

namespace Engine {

struct FakeWebReply {
    WebRequestResult result = WebRequestResult::Success;
    int64_t responseCode = 200;
    std::string error;
    WebHeaderList headers;
    std::string body;
    // Polls to wait before the reply is delivered (0 = the next poll).
    int delayPolls = 0;
    // Never delivered: the request stays under way until it is cancelled,
    // aborted or Release()d.
    bool hold = false;

    static FakeWebReply Json(std::string body, int64_t code = 200);
    static FakeWebReply Timeout();
    static FakeWebReply ConnectionFailure(std::string error);
};

// What a request looked like when it was sent.
struct FakeSentRequest {
    std::string url;
    std::string method;
    WebHeaderList headers;
    std::string body;
    int timeoutSeconds = 0;

    const std::string* Header(std::string_view name) const;
};

class FakeWebTransport final : public IWebTransport {
public:
    using Responder = std::function<FakeWebReply(const FakeSentRequest&)>;

    FakeWebTransport() = default;
    ~FakeWebTransport() override;
    FakeWebTransport(const FakeWebTransport&) = delete;
    FakeWebTransport& operator=(const FakeWebTransport&) = delete;

    // Replies are taken in order; with none queued the responder answers,
    // and without a responder every request gets an empty 200.
    void Enqueue(FakeWebReply reply) { m_replies.push_back(std::move(reply)); }
    void SetResponder(Responder responder) { m_responder = std::move(responder); }
    // Delivers every held reply at the next poll.
    void ReleaseHeld();

    const std::vector<FakeSentRequest>& Sent() const { return m_sent; }

    void Begin(WebRequest& request) override;
    void Cancel(WebRequest& request) override;
    size_t Poll() override;
    size_t WaitAndPoll(int timeoutMs) override;
    size_t ActiveCount() const override { return m_pending.size(); }

private:
    struct Pending {
        WebRequest* request;
        uint64_t id;
        FakeWebReply reply;
    };

    std::deque<FakeWebReply> m_replies;
    Responder m_responder;
    std::vector<FakeSentRequest> m_sent;
    std::vector<Pending> m_pending;
    uint64_t m_nextId = 1;
};

}  // namespace Engine
